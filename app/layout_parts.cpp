/*
 * Gives the panel builders their placing, text, button and selector helpers. Each one creates an
 * object through addBox or addPanel, which both go through place for position and size, then
 * attaches what makes it a label, a button or a selector. The new piece is returned by reference,
 * so a caller can hang children on it or adjust it further.
 */
#include "app/layout_parts.h"

#include <utility>

namespace quellarion::app {

scene::Object& place(scene::Object& object, Box box) {
    object.local.position = {box.x, box.y};
    object.addRectSize({box.width, box.height});
    return object;
}

scene::Object& addBox(scene::Object& parent, std::string name, Box box) {
    return place(parent.addChild(std::move(name)), box);
}

scene::TextLabel& addText(scene::Object& parent, std::string name, Box box, std::string text, TextStyle style) {
    scene::TextLabel& label = addBox(parent, std::move(name), box).addLabel(std::move(text));
    label.fontSize = style.fontSize;
    label.bold = style.bold;
    label.align = style.align;
    return label;
}

scene::Object& addButton(scene::Object& parent, std::string name, Box box, std::string caption,
                         std::function<void()> onClick) {
    scene::Object& button = addBox(parent, std::move(name), box);
    button.addButton(std::move(onClick));
    // The label sits on the button's own object, so the caption shares the box that place gave it.
    scene::TextLabel& label = button.addLabel(std::move(caption));
    label.fontSize = kButtonText.fontSize;
    label.bold = kButtonText.bold;
    label.align = kButtonText.align;
    return button;
}

scene::Selector& addSelector(scene::Object& parent, std::string name, Box box, const std::vector<std::string>& options,
                             std::function<void()> onChange) {
    scene::Selector& selector = addBox(parent, std::move(name), box).addSelector();
    selector.addOptions(options);
    // The handler is attached once the options are in, so it is not yet there while they are
    // added.
    selector.onValueChanged(std::move(onChange));
    return selector;
}

scene::Object& addPanel(scene::Scene& scene, std::string name, Box box) {
    return place(scene.createRoot(std::move(name)), box);
}

std::function<void()> bound(browser::GameManager& manager, Operation operation) {
    // The manager is captured by reference and must outlive every control holding this function;
    // the operation is copied.
    return [&manager, operation] { (manager.*operation)(); };
}

}  // namespace quellarion::app
