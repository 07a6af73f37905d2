#include "host/list_scrolls.h"

#include <algorithm>

namespace quellarion::host {

namespace {

scene::ConstObjectPtr firstCardOf(const scene::Object& container) {
    const auto& cards = container.children();
    return cards.empty() ? nullptr : cards.front();
}

}  // namespace

double ListScrolls::offsetOf(const scene::Object& container) const {
    for (const Entry& entry : entries_) {
        if (entry.container.lock().get() == &container) {
            return entry.offset;
        }
    }
    return 0.0;
}

void ListScrolls::set(const scene::Object& container, double offset) {
    for (Entry& entry : entries_) {
        if (entry.container.lock().get() == &container) {
            entry.offset = offset;
            return;
        }
    }
    entries_.push_back(Entry{container.weak(), firstCardOf(container), offset});
}

void ListScrolls::afterFrame() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.container.expired(); });
    for (Entry& entry : entries_) {
        const scene::ConstObjectPtr first = firstCardOf(*entry.container.lock());
        if (first != entry.firstCard.lock()) {
            entry.firstCard = first;
            entry.offset = 0.0;
        }
    }
}

}  // namespace quellarion::host
