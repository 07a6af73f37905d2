#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quellarion::scene {

// A label's text. Card labels are copied by the thousand and their texts are short, so a
// text of up to kInline characters is held inside the label itself: copying a card and
// writing its cells then takes no allocation per label. A longer text lives on the heap.
class LabelText {
public:
    static constexpr std::size_t kInline = 48;

    LabelText() {}  // NOLINT: the inline characters stay unset until written
    explicit LabelText(std::string_view text) { assign(text); }
    // An inline text is copied as the whole buffer: one fixed-size copy, no call.
    LabelText(const LabelText& other) : size_(other.size_) {
        if (other.onHeap()) {
            size_ = 0;
            assign(other.view());
        } else {
            std::memcpy(inline_.data(), other.inline_.data(), kInline);
        }
    }
    LabelText(LabelText&& other) noexcept;
    LabelText& operator=(const LabelText& other);
    LabelText& operator=(LabelText&& other) noexcept;
    LabelText& operator=(std::string_view text) { return assign(text); }
    ~LabelText() {
        if (onHeap()) {
            release();
        }
    }

    LabelText& assign(std::string_view text);
    LabelText& append(std::string_view text);
    LabelText& operator+=(std::string_view text) { return append(text); }
    void clear() { size_ = 0; }

    [[nodiscard]] const char* data() const { return onHeap() ? heap_ : inline_.data(); }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::string_view view() const { return {data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads as the text it holds
    operator std::string() const { return std::string(view()); }  // NOLINT: as above

    friend bool operator==(const LabelText& text, std::string_view other) { return text.view() == other; }
    friend std::ostream& operator<<(std::ostream& out, const LabelText& text);

private:
    [[nodiscard]] bool onHeap() const { return heapCapacity_ != 0; }
    [[nodiscard]] char* writable() { return onHeap() ? heap_ : inline_.data(); }
    [[nodiscard]] std::size_t capacity() const { return onHeap() ? heapCapacity_ : kInline; }
    void growTo(std::size_t size, std::size_t keep, std::string_view tail);
    void release();

    std::uint32_t size_ = 0;
    std::uint32_t heapCapacity_ = 0;  // none: the text is held inline
    union {
        char* heap_;
        std::array<char, kInline> inline_;  // only the first size_ characters are ever read
    };
};

}  // namespace quellarion::scene
