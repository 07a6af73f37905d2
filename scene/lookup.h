#pragma once

#include "scene/object.h"

#include <vector>

namespace quellarion::scene {

// Component lookups under an object: the object itself first, then its descendants
// depth first, an object before its children, siblings in order; shown objects only.
std::vector<Selector*> selectorsUnder(const Object& root);
std::vector<TextLabel*> labelsUnder(const Object& root);

// The first label under `root` as if `root` itself were shown: its own flag is ignored,
// the flags of its ancestors and of the objects below it are not.
TextLabel* firstLabelIgnoringOwnFlag(const Object& root);

}  // namespace quellarion::scene
