#pragma once

#include "scene/label_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quellarion::scene {

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Transform {
    Vec2 position;
    Vec2 scale{1.0F, 1.0F};
};

enum class Align : std::uint8_t { Left, Center };

// A text label. The text is what the host draws; the style fields only tell it how.
struct TextLabel {
    LabelText text;
    float fontSize = 40.0F;
    bool bold = false;
    Align align = Align::Left;
};

// Lays out an object's children in one column of cells, `spacing` apart.
struct Grid {
    Vec2 cellSize;
    float spacing = 10.0F;
};

// A size offset. A list container's height lives here and may be negative.
struct RectSize {
    Vec2 sizeDelta;
};

struct Button {
    std::function<void()> onClick;
};

// A drop-down selector. Only the user changes the selected index (through choose);
// clearing or adding options never touches it and notifies nobody.
class Selector {
public:
    void clearOptions() { options_.clear(); }
    void addOptions(const std::vector<std::string>& texts);
    void addOption(std::string text) { options_.push_back(std::move(text)); }

    // The option at an index it holds; any other index is an std::out_of_range error.
    [[nodiscard]] const std::string& option(int index) const;
    [[nodiscard]] const std::vector<std::string>& options() const { return options_; }
    [[nodiscard]] int selectedIndex() const { return selected_; }

    // The user's choice: store the index as given, then run the bound operations.
    void choose(int index);
    void onValueChanged(std::function<void()> operation) { listeners_.push_back(std::move(operation)); }

private:
    std::vector<std::string> options_;
    int selected_ = 0;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace quellarion::scene
