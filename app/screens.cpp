#include "app/layout.h"
#include "app/layout_parts.h"

#include <string>
#include <vector>

namespace quellarion::app {

namespace {

using browser::GameManager;
using browser::ScreenDescription;

constexpr float kSide = 40.0F;
constexpr float kListWidth = kCanvasWidth - 2.0F * kSide;
constexpr Box kFirstSelector{kSide, 190, 490, 110};
constexpr Box kSecondSelector{550, 190, 490, 110};
constexpr Box kListWindow{kSide, 340, kListWidth, 1540};

// The first selector's options: its heading, then one text per mapped index, in mapping order.
std::vector<std::string> firstSelectorOptions(const ScreenDescription& screen) {
    std::vector<std::string> options{std::string(screen.firstHeading)};
    for (const browser::Category& category : screen.categories) {
        options.emplace_back(category.option);
    }
    return options;
}

// A panel with its title, close button, selectors and list; the list's grid starts with the
// cell height of the screen's first kind of card, which the builders that set none keep.
void buildScreen(scene::Scene& scene, GameManager& manager, const ScreenDescription& screen) {
    scene::Object& panel = addPanel(scene, std::string(screen.objectName));
    manager.*screen.panel = panel;
    addText(panel, "Title", {kSide, 40, 780, 120}, std::string(screen.title), kScreenTitle);
    addButton(panel, std::string(kCloseButtonName), {840, 50, 200, 100}, "Close", bound(manager, screen.onClose));

    // Selectors in hierarchy order: the category (or type) selector first, then the level selector.
    const std::vector<std::string> levelHeading{"Level"};
    if (screen.firstHeading.empty()) {
        addSelector(panel, "LevelSelector", kFirstSelector, levelHeading, bound(manager, screen.onChange));
    } else {
        addSelector(panel, "CategorySelector", kFirstSelector, firstSelectorOptions(screen),
                    bound(manager, screen.onChange));
        addSelector(panel, "LevelSelector", kSecondSelector, levelHeading, bound(manager, screen.onChange));
    }

    // A fixed window on the panel; the container inside it grows with its cards and scrolls.
    scene::Object& window = addBox(panel, "List", kListWindow);
    scene::Object& container = addBox(window, "Content", {0, 0, 0, 0});
    const float cellHeight = screen.cards.front()->card.height;
    container.addGrid({kListWidth, cellHeight}).spacing = static_cast<float>(browser::kCardGap);
    manager.*screen.container = container;
}

}  // namespace

void buildScreens(scene::Scene& scene, GameManager& manager) {
    for (const ScreenDescription* screen : GameManager::screens()) {
        buildScreen(scene, manager, *screen);
    }
}

}  // namespace quellarion::app
