#pragma once

#include "scene/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace quellarion::scene {

// The scene: its roots in hierarchy order, the templates kept outside them, and the
// objects marked for destruction at the end of the frame. Its objects' memory is its own.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Object& createRoot(std::string name);
    // A template is never drawn or found; copy() makes scene objects from it.
    Object& createTemplate(std::string name);

    // A deep copy of `original` (flags, names, components, transforms) appended to the roots.
    Object& copy(const Object& original);

    // Moves `child` to the end of `parent`'s children, keeping its world placement.
    void setParentKeepWorld(Object& child, Object& parent);

    // The first shown, unmarked object of exactly this name, in hierarchy order.
    [[nodiscard]] Object* findByName(std::string_view name) const;
    // findByName for each of the names prefix + "0" ... prefix + (count - 1), in one walk of
    // the scene: entry i is what findByName would return for name i, or nullptr.
    [[nodiscard]] std::vector<Object*> findNumbered(std::string_view prefix, int count) const;

    // Marks an object; it and its subtree leave the scene at the end of the frame.
    void destroy(Object& object);
    void endFrame();

    [[nodiscard]] const std::vector<ObjectPtr>& roots() const { return roots_; }

private:
    // First, so that it is let go of after every object below.
    HeldMemory memory_{&SceneMemory::make()};
    std::vector<ObjectPtr> roots_;
    std::vector<ObjectPtr> templates_;
    std::vector<WeakObjectPtr> marked_;
};

}  // namespace quellarion::scene
