/*
 * Finds labels and selectors in an object's subtree, parents before children, passing over hidden
 * objects. The shown-only lookups ask the root's ancestors once, then start one of two recursive
 * walks that test own flags on the way down and skip subtrees whose component count is zero. The
 * pointers returned are owned by the objects, so they last no longer than those do.
 */
#include "scene/lookup.h"

#include <cstddef>

namespace quellarion::scene {

namespace {

// Depth-first walk of shown objects, stepping over subtrees that hold nothing sought.
template <typename Component, typename Count, typename Get>
void collect(const Object& object, std::vector<Component*>& found, Count count, Get get, std::size_t limit) {
    // The counts include components of hidden objects, so zero rules a subtree out but nonzero
    // promises no match. One object adds at most one component, so testing the limit on entry
    // never overshoots it.
    if (found.size() >= limit || count(object) == 0 || !object.ownFlag()) {
        return;
    }
    if (Component* component = get(object)) {
        found.push_back(component);
    }
    for (const auto& child : object.children()) {
        collect(*child, found, count, get, limit);
    }
}

bool ancestorsShown(const Object& object) {
    return object.parent() == nullptr || object.parent()->isShown();
}

// The component that `skip` earlier ones precede in the same walk, or nullptr.
template <typename Component, typename Count, typename Get>
Component* nth(const Object& object, std::size_t& skip, Count count, Get get) {
    if (count(object) == 0 || !object.ownFlag()) {
        return nullptr;
    }
    if (Component* component = get(object)) {
        if (skip == 0) {
            return component;
        }
        // The recursion shares skip by reference, so a match in one branch counts for later
        // siblings: with skip at 1, a root holding a selector lowers it to 0 and the next shown
        // selector is returned.
        --skip;
    }
    for (const auto& child : object.children()) {
        if (Component* found = nth<Component>(*child, skip, count, get)) {
            return found;
        }
    }
    return nullptr;
}

constexpr auto selectorCount = [](const Object& o) { return o.selectorsInSubtree(); };
constexpr auto selectorOf = [](const Object& o) { return o.selector(); };
constexpr auto labelCount = [](const Object& o) { return o.labelsInSubtree(); };
constexpr auto labelOf = [](const Object& o) { return o.label(); };
constexpr std::size_t everything = static_cast<std::size_t>(-1);

}  // namespace

std::vector<Selector*> selectorsUnder(const Object& root) {
    std::vector<Selector*> found;
    found.reserve(root.selectorsInSubtree());
    if (ancestorsShown(root)) {
        collect(root, found, selectorCount, selectorOf, everything);
    }
    return found;
}

std::vector<TextLabel*> labelsUnder(const Object& root) {
    std::vector<TextLabel*> found;
    labelsUnder(root, found);
    return found;
}

Selector* selectorUnder(const Object& root, std::size_t k) {
    return ancestorsShown(root) ? nth<Selector>(root, k, selectorCount, selectorOf) : nullptr;
}

void labelsUnder(const Object& root, std::vector<TextLabel*>& found) {
    // Emptied before the shown test, so a hidden root leaves no labels from the list's previous
    // use.
    found.clear();
    found.reserve(root.labelsInSubtree());
    if (ancestorsShown(root)) {
        collect(root, found, labelCount, labelOf, everything);
    }
}

// The message panel's label is found while the panel, or anything above it, is hidden; only the
// objects between the panel and the label decide.
TextLabel* firstLabelIgnoringOwnFlag(const Object& root) {
    // The root's own label is returned without reading any flag.
    if (root.label() != nullptr) {
        return root.label();
    }
    std::vector<TextLabel*> found;
    for (const auto& child : root.children()) {
        collect(*child, found, labelCount, labelOf, 1);
        if (!found.empty()) {
            return found.front();
        }
    }
    return nullptr;
}

}  // namespace quellarion::scene
