#include "scene/object.h"

#include "scene/object_pool.h"
#include "scene/scene.h"

#include <algorithm>
#include <utility>

namespace quellarion::scene {

Object::Object(Detached /*tag*/, const Object& original)
    : local(original.local),
      name_(original.name_),
      label_(original.label_),
      grid_(original.grid_),
      rect_(original.rect_),
      shown_(original.shown_),
      selector_(original.selector_ ? std::make_unique<Selector>(*original.selector_) : nullptr),
      button_(original.button_ ? std::make_unique<Button>(*original.button_) : nullptr),
      labelCount_(original.labelCount_),
      selectorCount_(original.selectorCount_),
      namesBelow_(original.namesBelow_) {}

Object::~Object() = default;

std::shared_ptr<Object> Object::make(std::string name) {
    return std::allocate_shared<Object>(PooledAllocator<Object>(), std::move(name));
}

void Object::setName(std::string name) {
    name_ = std::move(name);
    if (parent_ != nullptr) {
        parent_->addNamesAbove(initialBit(name_));
    }
}

// Marks `initials` as names below this object and below each of its ancestors.
void Object::addNamesAbove(std::uint64_t initials) {
    for (Object* object = this; object != nullptr && (object->namesBelow_ & initials) != initials;
         object = object->parent_) {
        object->namesBelow_ |= initials;
    }
}

bool Object::isShown() const {
    for (const Object* object = this; object != nullptr; object = object->parent_) {
        if (!object->shown_) {
            return false;
        }
    }
    return true;
}

Object& Object::addChild(std::string name) {
    auto child = Object::make(std::move(name));
    Object& created = *child;
    appendChild(std::move(child));
    return created;
}

Vec2 Object::worldPosition() const {
    if (parent_ == nullptr) {
        return local.position;
    }
    const Vec2 origin = parent_->worldPosition();
    const Vec2 scale = parent_->worldScale();
    return {origin.x + scale.x * local.position.x, origin.y + scale.y * local.position.y};
}

Vec2 Object::worldScale() const {
    if (parent_ == nullptr) {
        return local.scale;
    }
    const Vec2 scale = parent_->worldScale();
    return {scale.x * local.scale.x, scale.y * local.scale.y};
}

TextLabel& Object::addLabel(std::string text) {
    if (!label_) {
        label_.emplace();
        adjustCounts(1, 0);
    }
    label_->text = std::move(text);
    return *label_;
}

Selector& Object::addSelector() {
    if (!selector_) {
        selector_ = std::make_unique<Selector>();
        adjustCounts(0, 1);
    }
    return *selector_;
}

Grid& Object::addGrid(Vec2 cellSize) {
    return grid_.emplace(Grid{cellSize});
}

RectSize& Object::addRectSize(Vec2 sizeDelta) {
    return rect_.emplace(RectSize{sizeDelta});
}

Button& Object::addButton(std::function<void()> onClick) {
    button_ = std::make_unique<Button>(Button{std::move(onClick)});
    return *button_;
}

void Object::adjustCounts(std::ptrdiff_t labels, std::ptrdiff_t selectors) {
    for (Object* object = this; object != nullptr; object = object->parent_) {
        object->labelCount_ = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(object->labelCount_) + labels);
        object->selectorCount_ =
            static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(object->selectorCount_) + selectors);
    }
}

void Object::appendChild(std::shared_ptr<Object> child) {
    child->parent_ = this;
    adjustCounts(static_cast<std::ptrdiff_t>(child->labelCount_), static_cast<std::ptrdiff_t>(child->selectorCount_));
    addNamesAbove(initialBit(child->name_) | child->namesBelow_);
    if (scene_ != nullptr && child->scene_ != scene_) {
        child->enterScene(scene_);
    }
    children_.push_back(std::move(child));
}

std::shared_ptr<Object> Object::detachChild(Object& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&child](const auto& candidate) { return candidate.get() == &child; });
    if (found == children_.end()) {
        return nullptr;
    }
    std::shared_ptr<Object> owned = std::move(*found);
    children_.erase(found);
    adjustCounts(-static_cast<std::ptrdiff_t>(owned->labelCount_), -static_cast<std::ptrdiff_t>(owned->selectorCount_));
    owned->parent_ = nullptr;
    return owned;
}

// The counts of all dropped children leave the ancestors in one walk up, not one per child.
void Object::dropMarkedChildren() {
    std::ptrdiff_t labels = 0;
    std::ptrdiff_t selectors = 0;
    auto kept = children_.begin();
    for (auto& child : children_) {
        if (child->marked_) {
            labels += child->labelCount_;
            selectors += child->selectorCount_;
            child->leaveScene();
            child->parent_ = nullptr;
            child.reset();
        } else {
            *kept++ = std::move(child);
        }
    }
    children_.erase(kept, children_.end());
    adjustCounts(-labels, -selectors);
}

void Object::enterScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) {
        child->enterScene(scene);
    }
}

void Object::leaveScene() {
    scene_ = nullptr;
    for (const auto& child : children_) {
        child->leaveScene();
    }
}

// The copy's subtree is the original's, so are its counts; its children are linked
// directly rather than appended one by one up a parent chain it does not have yet.
std::shared_ptr<Object> Object::deepCopy(Scene* scene) const {
    auto copy = std::allocate_shared<Object>(PooledAllocator<Object>(), Detached{}, *this);
    copy->scene_ = scene;
    copy->children_.reserve(children_.size());
    for (const auto& child : children_) {
        auto made = child->deepCopy(scene);
        made->parent_ = copy.get();
        copy->children_.push_back(std::move(made));
    }
    return copy;
}

}  // namespace quellarion::scene
