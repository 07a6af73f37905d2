/*
 * Builds and rearranges the hierarchy of scene objects, looks objects up by name and removes the
 * marked ones. Lookups walk roots_ depth first and skip the subtree of a hidden object; templates
 * stand in a list of their own that no lookup reads. Removal takes two steps: destroy() marks an
 * object and queues a weak reference to it, then endFrame() has the marked objects dropped by
 * their parents or from roots_. In between, a marked object keeps its place in the hierarchy, but
 * both finds pass it over.
 */
#include "scene/scene.h"

#include "scene/errors.h"

#include <algorithm>
#include <utility>

namespace quellarion::scene {

namespace {

// Visits the shown objects in hierarchy order until visit returns true, stepping over the
// objects below any object that has no name below it starting as `sought` starts.
template <typename Visit>
bool walkShown(const Object& object, std::string_view sought, Visit& visit) {
    if (!object.ownFlag()) {
        return false;
    }
    if (visit(object)) {
        return true;
    }
    // Asked after the visit, since the answer concerns the names below this object and not its
    // own.
    if (!object.mayHaveBelow(sought)) {
        return false;
    }
    for (const auto& child : object.children()) {
        if (walkShown(*child, sought, visit)) {
            return true;
        }
    }
    return false;
}

// The number n when name is prefix + the decimal text of n (no leading zeros), else -1.
int numberAfter(std::string_view name, std::string_view prefix) {
    // The first character turns most names away before a comparison of the whole prefix.
    if (name.size() <= prefix.size() || (!prefix.empty() && name.front() != prefix.front()) ||
        name.substr(0, prefix.size()) != prefix) {
        return -1;
    }
    const std::string_view digits = name.substr(prefix.size());
    // Nine digits at most keep n inside a 32-bit int. With the prefix "Arma", "Arma12" gives 12
    // and "Arma0" gives 0, while "Arma07" is refused, so a number has one spelling.
    if (digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) {
        return -1;
    }
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

Scene::~Scene() {
    // Objects may outlive the scene through shared owners; they must not point back at it.
    for (const auto& root : roots_) {
        root->leaveScene();
    }
}

Object& Scene::createRoot(std::string name) {
    auto root = Object::inNewNode(*memory_, std::move(name));
    root->enterScene(this);
    roots_.push_back(std::move(root));
    return *roots_.back();
}

Object& Scene::createTemplate(std::string name) {
    templates_.push_back(Object::inNewNode(*memory_, std::move(name)));
    return *templates_.back();
}

Object& Scene::copy(const Object& original) {
    auto made = original.deepCopy(this, *memory_);
    roots_.push_back(std::move(made));
    return *roots_.back();
}

void Scene::setParentKeepWorld(Object& child, Object& parent) {
    // The climb starts at parent itself, so child == parent is refused too. It runs before the
    // first change, so the throw leaves the hierarchy as it was.
    for (const Object* up = &parent; up != nullptr; up = up->parent()) {
        if (up == &child) {
            throw MissingPiece("an object cannot be placed under itself: " + child.name());
        }
    }
    // Read while the child still hangs in its former place; after the move these calls would
    // answer for the new one.
    const Vec2 position = child.worldPosition();
    const Vec2 scale = child.worldScale();

    ObjectPtr owned;
    if (Object* former = child.parent()) {
        owned = former->detachChild(child);
    } else {
        const auto at = std::find_if(roots_.begin(), roots_.end(),
                                     [&child](const auto& root) { return root.get() == &child; });
        if (at == roots_.end()) {
            throw MissingPiece("object is not in the scene: " + child.name());
        }
        // Moved out before the erase, which would otherwise let go of the child.
        owned = std::move(*at);
        roots_.erase(at);
    }
    if (parent.scene() != child.scene()) {
        child.leaveScene();
    }
    parent.appendChild(std::move(owned));

    const Vec2 origin = parent.worldPosition();
    const Vec2 parentScale = parent.worldScale();
    // A parent scale of 0 gives 0 instead of an infinity or NaN. Otherwise a child at world x 30
    // under a parent at 10 with scale 2 gets the local x (30 - 10) / 2 = 10.
    const auto divide = [](float value, float by) { return by == 0.0F ? 0.0F : value / by; };
    child.local.position = {divide(position.x - origin.x, parentScale.x), divide(position.y - origin.y, parentScale.y)};
    child.local.scale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y)};
}

Object* Scene::findByName(std::string_view name) const {
    Object* found = nullptr;
    auto visit = [&](const Object& object) {
        // Passing over a marked object lets a replacement of the same name, made in the same
        // frame, be found.
        if (object.markedForDestruction() || object.name() != name) {
            return false;
        }
        found = const_cast<Object*>(&object);  // the scene owns it; the walk is read-only
        return true;
    };
    for (const auto& root : roots_) {
        if (walkShown(*root, name, visit)) {
            break;
        }
    }
    return found;
}

std::vector<Object*> Scene::findNumbered(std::string_view prefix, int count) const {
    std::vector<Object*> found(static_cast<std::size_t>(std::max(count, 0)), nullptr);
    auto visit = [&](const Object& object) {
        const int n = numberAfter(object.name(), prefix);
        // An entry keeps the first object that fills it, which is the one findByName would stop
        // at.
        if (n >= 0 && n < count && !object.markedForDestruction() && found[static_cast<std::size_t>(n)] == nullptr) {
            found[static_cast<std::size_t>(n)] = const_cast<Object*>(&object);
        }
        return false;
    };
    for (const auto& root : roots_) {
        walkShown(*root, prefix, visit);
    }
    return found;
}

void Scene::destroy(Object& object) {
    if (object.marked_) {
        return;
    }
    object.marked_ = true;
    marked_.push_back(object.weak());
}

void Scene::endFrame() {
    std::vector<WeakObjectPtr> marked;
    // The queue is emptied first, so a mark made while objects go waits for the next call instead
    // of growing the list being walked.
    marked.swap(marked_);
    bool rootsMarked = false;
    for (const auto& weak : marked) {
        const auto object = weak.lock();
        // The object may have gone already, for example with a parent handled earlier in this
        // loop.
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
        std::erase_if(roots_, [](const ObjectPtr& root) {
            if (!root->markedForDestruction()) {
                return false;
            }
            // Another owner may keep the object alive after the erase, so it must stop pointing at
            // this scene.
            root->leaveScene();
            return true;
        });
    }
}

}  // namespace quellarion::scene
