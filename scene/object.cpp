#include "scene/object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

namespace quellarion::scene {

Object::Object(Detached /*tag*/, const Object& original, SceneMemory& memory)
    : local(original.local),
      children_(&memory),
      rare_(original.rare_ ? std::make_unique<RareParts>(*original.rare_) : nullptr),
      name_(original.name_),
      label_(original.label_),
      rect_(original.rect_),
      hasLabel_(original.hasLabel_),
      shown_(original.shown_),
      labelCount_(original.labelCount_),
      selectorCount_(original.selectorCount_),
      namesBelow_(original.namesBelow_) {}

// A child that somebody else still holds outlives this object: it leaves the scene and no
// longer points here. Every other child goes with this object, and nothing asks it again.
Object::~Object() {
    for (const auto& child : children_) {
        leaveIfHeldElsewhere(child);
    }
}

void Object::leaveIfHeldElsewhere(const ObjectPtr& child) {
    if (child.useCount() > 1) {
        child->parent_ = nullptr;
        child->leaveScene();
    }
}

namespace {

// An object's node: its header, then the object, in one block of its memory.
constexpr std::size_t kNodeBytes = sizeof(NodeHeader) + sizeof(Object);
static_assert(sizeof(NodeHeader) % alignof(Object) == 0, "the object follows its header without a gap");

// A new node from `memory`, which it holds, with one owner; the object is made at the place returned.
void* allocateNode(SceneMemory& memory) {
    auto* header = new (memory.take(kNodeBytes, alignof(Object))) NodeHeader{&memory};
    memory.hold();
    return header + 1;
}

void freeNode(void* place) {
    NodeHeader* header = static_cast<NodeHeader*>(place) - 1;
    SceneMemory* memory = header->memory;
    memory->give(header, kNodeBytes, alignof(Object));
    memory->letGo();
}

}  // namespace

namespace object_node {

void destroy(const Object* object) {
    NodeHeader& header = headerOf(object);
    // The node stays while the object is destroyed, whatever watchers its destruction lets go.
    ++header.watchers;
    const_cast<Object*>(object)->~Object();
    if (--header.watchers == 0) {
        free(object);
    }
}

void free(const Object* object) { freeNode(const_cast<Object*>(object)); }

// A destroyed object's name is gone with it: only a live one is named.
void changedOffItsThread(const Object* object) {
    std::fprintf(stderr, "scene object \"%s\": its owner or watcher count changed on a thread other than its scene's\n",
                 headerOf(object).owners != 0 ? object->name().c_str() : "(destroyed)");
    std::abort();
}

}  // namespace object_node

template <typename... Args>
ObjectPtr Object::inNewNode(SceneMemory& memory, Args&&... args) {
    void* place = allocateNode(memory);
    try {
        return ObjectPtr::adopt(new (place) Object(std::forward<Args>(args)..., memory));
    } catch (...) {
        freeNode(place);
        throw;
    }
}

ObjectPtr Object::make(std::string name) {
    const HeldMemory memory(&SceneMemory::make());
    return inNewNode(*memory, std::move(name));
}

ObjectPtr Object::share() {
    NodeHeader& header = object_node::changing(this);
    if (header.owners == 0) {
        return nullptr;
    }
    ++header.owners;
    return ObjectPtr::adopt(this);
}

ConstObjectPtr Object::share() const { return const_cast<Object*>(this)->share(); }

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
    auto child = inNewNode(*object_node::headerOf(this).memory, std::move(name));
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
    if (!hasLabel_) {
        hasLabel_ = true;
        adjustCounts(1, 0);
    }
    label_.text = std::move(text);
    return label_;
}

Object::RareParts& Object::rare() {
    if (!rare_) {
        rare_ = std::make_unique<RareParts>();
    }
    return *rare_;
}

Selector& Object::addSelector() {
    RareParts& parts = rare();
    if (!parts.selector) {
        parts.selector.emplace();
        adjustCounts(0, 1);
    }
    return *parts.selector;
}

Grid& Object::addGrid(Vec2 cellSize) {
    return rare().grid.emplace(Grid{cellSize});
}

RectSize& Object::addRectSize(Vec2 sizeDelta) {
    return rect_.emplace(RectSize{sizeDelta});
}

Button& Object::addButton(std::function<void()> onClick) {
    return rare().button.emplace(Button{std::move(onClick)});
}

void Object::adjustCounts(std::ptrdiff_t labels, std::ptrdiff_t selectors) {
    for (Object* object = this; object != nullptr; object = object->parent_) {
        object->labelCount_ = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(object->labelCount_) + labels);
        object->selectorCount_ =
            static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(object->selectorCount_) + selectors);
    }
}

void Object::appendChild(ObjectPtr child) {
    child->parent_ = this;
    adjustCounts(static_cast<std::ptrdiff_t>(child->labelCount_), static_cast<std::ptrdiff_t>(child->selectorCount_));
    addNamesAbove(initialBit(child->name_) | child->namesBelow_);
    if (scene_ != nullptr && child->scene_ != scene_) {
        child->enterScene(scene_);
    }
    children_.push_back(std::move(child));
}

ObjectPtr Object::detachChild(Object& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&child](const auto& candidate) { return candidate.get() == &child; });
    if (found == children_.end()) {
        return nullptr;
    }
    ObjectPtr owned = std::move(*found);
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
            leaveIfHeldElsewhere(child);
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
ObjectPtr Object::deepCopy(Scene* scene, SceneMemory& memory) const {
    ObjectPtr copy = inNewNode(memory, Detached{}, *this);
    copy->scene_ = scene;
    copy->children_.reserve(children_.size());
    for (const auto& child : children_) {
        auto made = child->deepCopy(scene, memory);
        made->parent_ = copy.get();
        copy->children_.push_back(std::move(made));
    }
    return copy;
}

}  // namespace quellarion::scene
