#pragma once

#include "scene/components.h"
#include "scene/object_ptr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::scene {

class Scene;
class Object;

// A node's children. Their list comes from the node's memory too: every card copied has one.
using Children = std::pmr::vector<ObjectPtr>;

// One node of the scene tree. A node owns its children; the scene owns its roots.
// Each node also counts the labels and selectors in its subtree, so that lookups can
// step over the many cards that hold neither selectors nor anything else sought.
class Object {
public:
    // Every object is made here or by its scene, in a node that holds its owner counts. One
    // made here, outside any scene, has memory of its own, shared by the children added to it.
    static ObjectPtr make(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Another owner of this object, or none while it is being destroyed.
    [[nodiscard]] ObjectPtr share();
    [[nodiscard]] ConstObjectPtr share() const;
    // A watcher of this object, empty once the object is destroyed.
    [[nodiscard]] WeakObjectPtr weak() { return share(); }
    [[nodiscard]] WeakConstObjectPtr weak() const { return share(); }

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name);

    // The object's own flag; isShown() also asks every ancestor.
    [[nodiscard]] bool ownFlag() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] Object* parent() const { return parent_; }
    [[nodiscard]] const Children& children() const { return children_; }
    [[nodiscard]] Scene* scene() const { return scene_; }

    // Creates a child at the end of the children, in the same scene (or template) as this.
    Object& addChild(std::string name);

    Transform local;
    [[nodiscard]] Vec2 worldPosition() const;
    [[nodiscard]] Vec2 worldScale() const;

    [[nodiscard]] TextLabel* label() const { return hasLabel_ ? &label_ : nullptr; }
    [[nodiscard]] Selector* selector() const { return rare_ && rare_->selector ? &*rare_->selector : nullptr; }
    [[nodiscard]] Grid* grid() const { return rare_ && rare_->grid ? &*rare_->grid : nullptr; }
    [[nodiscard]] RectSize* rectSize() const { return rect_ ? &*rect_ : nullptr; }
    [[nodiscard]] Button* button() const { return rare_ && rare_->button ? &*rare_->button : nullptr; }

    TextLabel& addLabel(std::string text = {});
    Selector& addSelector();
    Grid& addGrid(Vec2 cellSize);
    RectSize& addRectSize(Vec2 sizeDelta = {});
    Button& addButton(std::function<void()> onClick = {});

    [[nodiscard]] bool markedForDestruction() const { return marked_; }

    [[nodiscard]] std::size_t labelsInSubtree() const { return labelCount_; }
    [[nodiscard]] std::size_t selectorsInSubtree() const { return selectorCount_; }

    // The first characters of the names below this object, each as one bit (the character's
    // low six bits). A bit may stay set after the names that set it left, never the reverse:
    // a search for a name may step over the objects below when its first character's bit is
    // clear, as a search through the cards for a card name steps over their labels.
    [[nodiscard]] static std::uint64_t initialBit(std::string_view name) {
        return name.empty() ? ~std::uint64_t{0} : std::uint64_t{1} << (static_cast<unsigned char>(name.front()) & 63U);
    }
    [[nodiscard]] bool mayHaveBelow(std::string_view name) const { return (namesBelow_ & initialBit(name)) != 0; }

private:
    friend class Scene;

    Object(std::string name, SceneMemory& memory) : children_(&memory), name_(std::move(name)) {}
    // A copy of `original` without its children, parent and scene: the first step of a deep copy.
    struct Detached {};
    Object(Detached /*tag*/, const Object& original, SceneMemory& memory);
    // A new object in a node taken from `memory`.
    template <typename... Args>
    static ObjectPtr inNewNode(SceneMemory& memory, Args&&... args);

    void adjustCounts(std::ptrdiff_t labels, std::ptrdiff_t selectors);
    void addNamesAbove(std::uint64_t initials);
    void appendChild(ObjectPtr child);
    ObjectPtr detachChild(Object& child);
    void dropMarkedChildren();
    // Called as a child's owner here lets go: a child that others hold too leaves the scene.
    static void leaveIfHeldElsewhere(const ObjectPtr& child);
    void enterScene(Scene* scene);
    void leaveScene();
    // A copy of this subtree in `scene`, at the top level, in nodes from `memory`.
    [[nodiscard]] ObjectPtr deepCopy(Scene* scene, SceneMemory& memory) const;

    // The components few objects have (list grids, selectors, buttons), held apart.
    struct RareParts {
        std::optional<Grid> grid;
        std::optional<Selector> selector;
        std::optional<Button> button;
    };
    RareParts& rare();

    // A list's cards are destroyed long after they were made, when their nodes have left the
    // cache. What a destruction reads (the children, the rare parts, the name and whether the
    // label's text is on the heap) comes first, near the node's start, so that destroying a
    // label reads two of its node's lines rather than all of them.
    Children children_;
    std::unique_ptr<RareParts> rare_;
    std::string name_;
    // Labels and sizes are held in place: cards copy thousands of them, and each saved
    // allocation counts. Mutable because lookups hand out writable components from a const
    // walk of the tree.
    mutable TextLabel label_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    mutable std::optional<RectSize> rect_;
    bool hasLabel_ = false;
    bool shown_ = true;
    bool marked_ = false;
    std::uint32_t labelCount_ = 0;
    std::uint32_t selectorCount_ = 0;
    std::uint64_t namesBelow_ = 0;
};

}  // namespace quellarion::scene
