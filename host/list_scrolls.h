#pragma once

#include "host/scene_geometry.h"
#include "scene/object.h"

#include <vector>

namespace quellarion::host {

// Canvas units a wheel notch or an arrow key scrolls a list.
inline constexpr double kScrollStep = 320.0;

// How far the user has scrolled each list, kept by the host from frame to frame. The scene
// knows nothing of it. A list whose first card changed was rebuilt and starts at its top, as
// does an emptied one.
class ListScrolls {
public:
    // 0 for a list never scrolled; the placement clamps what this returns to the list's range.
    [[nodiscard]] double offsetOf(const scene::Object& container) const;
    // Moves a list as it is placed now, never past either of its ends.
    void scrollTo(const ListView& list, double offset);
    void scrollBy(const ListView& list, double delta) { scrollTo(list, list.scroll + delta); }
    // One page toward a point on the list's track; none once the thumb has reached it. Whether
    // the list moved.
    bool pageToward(const ListView& list, double canvasY);
    // The paging keys: a page less a little overlap, a scroll step for the arrows, or to either end.
    void pressKey(const ListView& list, int key);
    // Forgets lists that left the scene and sends rebuilt and emptied lists back to their top.
    void afterFrame();

private:
    void set(const scene::Object& container, double offset);

    struct Entry {
        scene::WeakConstObjectPtr container;
        scene::WeakConstObjectPtr firstCard;
        double offset = 0.0;
    };
    std::vector<Entry> entries_;
};

}  // namespace quellarion::host
