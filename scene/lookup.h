#pragma once

#include "scene/object.h"

#include <vector>

namespace quellarion::scene {

// Component lookups under an object: the object itself first, then its descendants
// depth first, an object before its children, siblings in order; shown objects only.
std::vector<Selector*> selectorsUnder(const Object& root);
std::vector<TextLabel*> labelsUnder(const Object& root);
// The same lookups without a list of their own, for the hot paths that run once per row or
// card: selector k of that order (nullptr where fewer are shown), and the labels into a list
// the caller keeps and reuses.
Selector* selectorUnder(const Object& root, std::size_t k);
void labelsUnder(const Object& root, std::vector<TextLabel*>& found);

// The first label under `root` as if `root` and everything above it were shown: those flags
// are ignored, the flags of the objects below it are not.
TextLabel* firstLabelIgnoringOwnFlag(const Object& root);

}  // namespace quellarion::scene
