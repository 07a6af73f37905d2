#include "scene/label_text.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>

namespace quellarion::scene {

LabelText::LabelText(LabelText&& other) noexcept { *this = std::move(other); }

LabelText& LabelText::operator=(const LabelText& other) {
    if (this != &other) {
        assign(other.view());
    }
    return *this;
}

// A heap text moves its buffer; an inline one is copied, which is as cheap.
LabelText& LabelText::operator=(LabelText&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    release();
    size_ = other.size_;
    heapCapacity_ = other.heapCapacity_;
    if (other.onHeap()) {
        heap_ = other.heap_;
    } else {
        std::memcpy(inline_.data(), other.inline_.data(), kInline);
    }
    other.size_ = 0;
    other.heapCapacity_ = 0;
    return *this;
}

void LabelText::release() {
    if (onHeap()) {
        delete[] heap_;
        heapCapacity_ = 0;
    }
}

// Either text may be a part of this one: it is read before the old buffer goes.
LabelText& LabelText::assign(std::string_view text) {
    if (text.size() > capacity()) {
        growTo(text.size(), 0, text);
    } else {
        std::memmove(writable(), text.data(), text.size());
    }
    size_ = static_cast<std::uint32_t>(text.size());
    return *this;
}

LabelText& LabelText::append(std::string_view text) {
    const std::size_t size = size_ + text.size();
    if (size > capacity()) {
        growTo(size, size_, text);
    } else {
        std::memmove(writable() + size_, text.data(), text.size());
    }
    size_ = static_cast<std::uint32_t>(size);
    return *this;
}

// A new heap buffer of at least `size` characters: the first `keep` of the old text, then `tail`.
void LabelText::growTo(std::size_t size, std::size_t keep, std::string_view tail) {
    if (size > UINT32_MAX / 2) {
        throw std::length_error("a label text of " + std::to_string(size) + " characters is too long");
    }
    const std::size_t capacity = std::max(size, 2 * this->capacity());
    char* buffer = new char[capacity];
    std::memcpy(buffer, data(), keep);
    std::memcpy(buffer + keep, tail.data(), tail.size());
    release();
    heap_ = buffer;
    heapCapacity_ = static_cast<std::uint32_t>(capacity);
}

std::ostream& operator<<(std::ostream& out, const LabelText& text) { return out << text.view(); }

}  // namespace quellarion::scene
