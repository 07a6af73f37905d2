/*
 * Appends a selector's options, looks them up by index and passes the user's choice on to the
 * bound operations.
 */
#include "scene/components.h"

#include <stdexcept>
#include <string>

namespace quellarion::scene {

void Selector::addOptions(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
}

const std::string& Selector::option(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= options_.size()) {
        throw std::out_of_range("selector has no option at index " + std::to_string(index));
    }
    return options_[static_cast<std::size_t>(index)];
}

void Selector::choose(int index) {
    // Stored before the operations run, so that they read the new index from selectedIndex().
    selected_ = index;
    // Copied first: an operation may add listeners while they run.
    const auto listeners = listeners_;
    for (const auto& operation : listeners) {
        operation();
    }
}

}  // namespace quellarion::scene
