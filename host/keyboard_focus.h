#pragma once

#include "scene/object.h"

#include <vector>

namespace quellarion::host {

// The control the keyboard stands on, among the buttons and selectors of the topmost panel,
// and whether its ring shows: only once a key has moved or used it, as desktop styles do, so
// that a click hides it again.
class KeyboardFocus {
public:
    enum class Step { Next, Previous };

    // The focused control, while it stands shown on `panel`.
    [[nodiscard]] const scene::Object* on(const scene::Object* panel) const;
    // Tab and Shift+Tab: the next or previous of the panel's controls, around and around.
    void step(const std::vector<const scene::Object*>& controls, const scene::Object& panel, Step step);

    void showRing() { ring_ = true; }
    void hideRing() { ring_ = false; }
    [[nodiscard]] bool ringShown() const { return ring_; }

private:
    scene::WeakConstObjectPtr control_;
    bool ring_ = false;
};

}  // namespace quellarion::host
