#include "scene/scene.h"

#include "scene/errors.h"

#include <algorithm>
#include <utility>

namespace quellarion::scene {

namespace {

// The chain of child positions from the scene's roots down to `object`.
std::vector<std::size_t> hierarchyPath(const Object& object, const std::vector<std::shared_ptr<Object>>& roots) {
    std::vector<std::size_t> path;
    const Object* current = &object;
    while (current->parent() != nullptr) {
        const auto& siblings = current->parent()->children();
        const auto at = std::find_if(siblings.begin(), siblings.end(),
                                     [current](const auto& sibling) { return sibling.get() == current; });
        path.push_back(static_cast<std::size_t>(at - siblings.begin()));
        current = current->parent();
    }
    const auto root = std::find_if(roots.begin(), roots.end(),
                                   [current](const auto& candidate) { return candidate.get() == current; });
    path.push_back(static_cast<std::size_t>(root - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

Scene::~Scene() {
    // Objects may outlive the scene through shared owners; they must not point back at it.
    for (const auto& root : roots_) {
        root->leaveScene();
    }
}

Object& Scene::createRoot(std::string name) {
    auto root = std::make_shared<Object>(std::move(name));
    root->enterScene(this);
    roots_.push_back(std::move(root));
    return *roots_.back();
}

Object& Scene::createTemplate(std::string name) {
    templates_.push_back(std::make_shared<Object>(std::move(name)));
    return *templates_.back();
}

Object& Scene::copy(const Object& original) {
    auto made = original.deepCopy();
    made->enterScene(this);
    roots_.push_back(std::move(made));
    return *roots_.back();
}

void Scene::setParentKeepWorld(Object& child, Object& parent) {
    for (const Object* up = &parent; up != nullptr; up = up->parent()) {
        if (up == &child) {
            throw MissingPiece("an object cannot be placed under itself: " + child.name());
        }
    }
    const Vec2 position = child.worldPosition();
    const Vec2 scale = child.worldScale();

    std::shared_ptr<Object> owned;
    if (Object* former = child.parent()) {
        owned = former->detachChild(child);
    } else {
        const auto at = std::find_if(roots_.begin(), roots_.end(),
                                     [&child](const auto& root) { return root.get() == &child; });
        if (at == roots_.end()) {
            throw MissingPiece("object is not in the scene: " + child.name());
        }
        owned = std::move(*at);
        roots_.erase(at);
    }
    if (parent.scene() != child.scene()) {
        child.leaveScene();
    }
    parent.appendChild(std::move(owned));

    const Vec2 origin = parent.worldPosition();
    const Vec2 parentScale = parent.worldScale();
    const auto divide = [](float value, float by) { return by == 0.0F ? 0.0F : value / by; };
    child.local.position = {divide(position.x - origin.x, parentScale.x), divide(position.y - origin.y, parentScale.y)};
    child.local.scale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y)};
}

Object* Scene::findByName(std::string_view name) const {
    const auto bucket = byName_.find(std::string(name));
    if (bucket == byName_.end()) {
        return nullptr;
    }
    Object* first = nullptr;
    for (Object* candidate : bucket->second) {
        if (candidate->markedForDestruction() || !candidate->isShown()) {
            continue;
        }
        if (first == nullptr || precedes(*candidate, *first)) {
            first = candidate;
        }
    }
    return first;
}

bool Scene::precedes(const Object& a, const Object& b) {
    const Scene* scene = a.scene();
    return hierarchyPath(a, scene->roots_) < hierarchyPath(b, scene->roots_);
}

void Scene::destroy(Object& object) {
    if (object.marked_) {
        return;
    }
    object.marked_ = true;
    marked_.push_back(object.weak_from_this());
}

void Scene::endFrame() {
    std::vector<std::weak_ptr<Object>> marked;
    marked.swap(marked_);
    bool rootsMarked = false;
    for (const auto& weak : marked) {
        const auto object = weak.lock();
        if (!object) {
            continue;
        }
        if (Object* parent = object->parent()) {
            parent->dropMarkedChildren();
        } else {
            rootsMarked = true;
        }
    }
    if (rootsMarked) {
        std::erase_if(roots_, [](const std::shared_ptr<Object>& root) {
            if (!root->markedForDestruction()) {
                return false;
            }
            root->leaveScene();
            return true;
        });
    }
}

void Scene::index(Object& object) {
    auto& bucket = byName_[object.name_];
    object.nameBucket_ = &bucket;
    object.nameSlot_ = bucket.size();
    bucket.push_back(&object);
}

void Scene::unindex(Object& object) {
    auto& bucket = *object.nameBucket_;
    Object* last = bucket.back();
    bucket[object.nameSlot_] = last;
    last->nameSlot_ = object.nameSlot_;
    bucket.pop_back();
    object.nameBucket_ = nullptr;
}

}  // namespace quellarion::scene
