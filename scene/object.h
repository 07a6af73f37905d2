#pragma once

#include "scene/components.h"
#include "scene/object_pool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::scene {

class Scene;
class Object;

// A node's children. Their list comes from the scene's pools too: every card copied has one.
using Children = std::vector<std::shared_ptr<Object>, PooledAllocator<std::shared_ptr<Object>>>;

// One node of the scene tree. A node owns its children; the scene owns its roots.
// Each node also counts the labels and selectors in its subtree, so that lookups can
// step over the many cards that hold neither selectors nor anything else sought.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}
    // A copy of `original` without its children, parent and scene: the first step of a deep copy.
    struct Detached {};
    Object(Detached /*tag*/, const Object& original);
    // Every object is made here, owned by a shared pointer whose nodes the scene recycles.
    static std::shared_ptr<Object> make(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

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

    [[nodiscard]] TextLabel* label() const { return label_ ? &*label_ : nullptr; }
    [[nodiscard]] Selector* selector() const { return selector_.get(); }
    [[nodiscard]] Grid* grid() const { return grid_ ? &*grid_ : nullptr; }
    [[nodiscard]] RectSize* rectSize() const { return rect_ ? &*rect_ : nullptr; }
    [[nodiscard]] Button* button() const { return button_.get(); }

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

    void adjustCounts(std::ptrdiff_t labels, std::ptrdiff_t selectors);
    void addNamesAbove(std::uint64_t initials);
    void appendChild(std::shared_ptr<Object> child);
    std::shared_ptr<Object> detachChild(Object& child);
    void dropMarkedChildren();
    void enterScene(Scene* scene);
    void leaveScene();
    // A copy of this subtree in `scene`, at the top level.
    [[nodiscard]] std::shared_ptr<Object> deepCopy(Scene* scene) const;

    std::string name_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Children children_;
    // The small components are held in place: cards copy thousands of labels and sizes, and
    // each saved allocation counts. Mutable because lookups hand out writable components from
    // a const walk of the tree. Selectors and buttons are few and large, so they live apart.
    mutable std::optional<TextLabel> label_;
    mutable std::optional<Grid> grid_;
    mutable std::optional<RectSize> rect_;
    bool shown_ = true;
    bool marked_ = false;
    std::unique_ptr<Selector> selector_;
    std::unique_ptr<Button> button_;
    std::uint32_t labelCount_ = 0;
    std::uint32_t selectorCount_ = 0;
    std::uint64_t namesBelow_ = 0;
};

}  // namespace quellarion::scene
