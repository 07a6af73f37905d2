#pragma once

#include "scene/object.h"

#include <vector>

namespace quellarion::host {

// How far the user has scrolled each list, kept by the host from frame to frame. The scene
// knows nothing of it. A list whose first card changed was rebuilt and starts at its top.
class ListScrolls {
public:
    // 0 for a list never scrolled; the placement clamps what this returns to the list's range.
    [[nodiscard]] double offsetOf(const scene::Object& container) const;
    void set(const scene::Object& container, double offset);
    // Forgets lists that left the scene and sends rebuilt lists back to their top.
    void afterFrame();

private:
    struct Entry {
        scene::WeakConstObjectPtr container;
        scene::WeakConstObjectPtr firstCard;
        double offset = 0.0;
    };
    std::vector<Entry> entries_;
};

}  // namespace quellarion::host
