/*
 * Stores one offset per scrolled list, keyed by the container's identity through a weak reference.
 * Every move is clamped against the ListView of the latest placement and then written by set();
 * the next placement reads it back through offsetOf(). Run afterFrame() between frames to drop or
 * reset stale entries.
 */
#include "host/list_scrolls.h"

#include <qnamespace.h>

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

void ListScrolls::scrollTo(const ListView& list, double offset) {
    set(*list.container, std::clamp(offset, 0.0, list.maxScroll));
}

bool ListScrolls::pageToward(const ListView& list, double canvasY) {
    if (canvasY >= list.thumb.top() && canvasY <= list.thumb.bottom()) {
        return false;
    }
    scrollBy(list, canvasY < list.thumb.top() ? -list.page() : list.page());
    // list.scroll still holds the position as placed, so a list already at its end, say 500 of
    // 500, compares equal and reports no move.
    return offsetOf(*list.container) != list.scroll;
}

void ListScrolls::pressKey(const ListView& list, int key) {
    switch (key) {
        case Qt::Key_PageUp: scrollBy(list, -list.page()); break;
        case Qt::Key_PageDown: scrollBy(list, list.page()); break;
        case Qt::Key_Home: scrollTo(list, 0.0); break;
        case Qt::Key_End: scrollTo(list, list.maxScroll); break;
        case Qt::Key_Up: scrollBy(list, -kScrollStep); break;
        case Qt::Key_Down: scrollBy(list, kScrollStep); break;
        default: break;
    }
}

void ListScrolls::set(const scene::Object& container, double offset) {
    for (Entry& entry : entries_) {
        if (entry.container.lock().get() == &container) {
            entry.offset = offset;
            return;
        }
    }
    // The first card is recorded only when the entry is made; later scrolls leave it alone, so
    // afterFrame() still notices a rebuild that happened in between.
    entries_.push_back(Entry{container.weak(), firstCardOf(container), offset});
}

void ListScrolls::afterFrame() {
    // Must come first: the loop below dereferences lock() without a check.
    std::erase_if(entries_, [](const Entry& entry) { return entry.container.expired(); });
    for (Entry& entry : entries_) {
        const scene::ConstObjectPtr first = firstCardOf(*entry.container.lock());
        // An emptied list has no first card to compare: it starts at its top as well.
        if (first == nullptr || first != entry.firstCard.lock()) {
            entry.firstCard = first;
            entry.offset = 0.0;
        }
    }
}

}  // namespace quellarion::host
