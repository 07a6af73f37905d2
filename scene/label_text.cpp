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
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        heapCapacity_ = other.heapCapacity_;
        size_ = other.size_;
    } else {
        heap_.reset();
        size_ = other.size_;
        std::memcpy(inline_.data(), other.inline_.data(), size_);
    }
    other.size_ = 0;
    other.heapCapacity_ = 0;
    return *this;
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
    auto buffer = std::make_unique<char[]>(capacity);
    std::memcpy(buffer.get(), data(), keep);
    std::memcpy(buffer.get() + keep, tail.data(), tail.size());
    heap_ = std::move(buffer);
    heapCapacity_ = static_cast<std::uint32_t>(capacity);
}

std::ostream& operator<<(std::ostream& out, const LabelText& text) { return out << text.view(); }

}  // namespace quellarion::scene
