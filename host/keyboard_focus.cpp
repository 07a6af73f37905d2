/*
 * Keeps the focused control as a weak reference and judges it afresh on every query, so one that
 * is destroyed, hidden or on another panel counts as no focus.
 */
#include "host/keyboard_focus.h"

#include "host/scene_geometry.h"

#include <algorithm>

namespace quellarion::host {

const scene::Object* KeyboardFocus::on(const scene::Object* panel) const {
    const auto control = control_.lock();
    if (!control || panel == nullptr || !control->isShown() || control->markedForDestruction()) {
        return nullptr;
    }
    return rootOf(*control) == panel ? control.get() : nullptr;
}

void KeyboardFocus::step(const std::vector<const scene::Object*>& controls, const scene::Object& panel, Step step) {
    if (controls.empty()) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t at = std::find(controls.begin(), controls.end(), on(&panel)) - controls.begin();
    // With no match `at` equals count, so Next starts at the first control and Previous at the
    // last.
    std::ptrdiff_t to = step == Step::Next ? 0 : count - 1;
    if (at < count) {
        // Adding count - 1 steps back without going negative: from 0 of 4, 3 % 4 = 3.
        to = (at + (step == Step::Next ? 1 : count - 1)) % count;
    }
    control_ = controls[static_cast<std::size_t>(to)]->weak();
    ring_ = true;
}

}  // namespace quellarion::host
