#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quellarion::host {

// How a text is set: its font before any shrinking, and QPainter::drawText's alignment flags.
struct TextStyle {
    double size;  // pixel size, canvas units
    bool bold;
    int flags;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Texts set in their boxes exactly as QPainter::drawText(box, flags, text) sets them, smaller
// where they would not fit, but laid out once: a layout is kept for its text, style and box
// size, so a label keeps it while it moves and any label showing the same text in a box of
// the same size shares it, while a label whose text or box changes gets a new one. Layouts
// not drawn in a frame are dropped at its end, so the cache holds what the screen shows.
class TextLayouts {
public:
    // Sets `text` in `box`; an empty text or box draws nothing.
    void draw(QPainter& painter, const QRectF& box, std::string_view text, const TextStyle& style,
              const QColor& colour);
    // The width `text` takes on one line at this size, as draw sets it before any shrinking.
    [[nodiscard]] static double widthOf(std::string_view text, double size, bool bold);
    // Drops every layout that was not drawn since the last call.
    void endFrame();

    [[nodiscard]] std::size_t size() const { return sets_.size(); }
    // How many layouts have been made, for tests that a layout is reused.
    [[nodiscard]] std::size_t laidOut() const { return laidOut_; }

private:
    // A text laid out as drawText lays it out, and the part of it that drawText draws.
    struct SetText {
        std::string text;
        TextStyle style{};
        QSizeF box;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        std::unique_ptr<QTextLayout> layout;
        int drawnLines = 0;
        double top = 0.0;              // offset of the lines from the box's top
        std::vector<double> lineLeft;  // offset of each drawn line from the box's left
        bool clipped = false;          // the drawn lines reach outside the box
        bool drawn = true;
    };

    [[nodiscard]] static bool matches(const SetText& set, std::string_view text, const TextStyle& style,
                                      const QSizeF& box, Qt::LayoutDirection direction);
    [[nodiscard]] SetText& find(std::string_view text, const TextStyle& style, const QSizeF& box,
                                const QPainter& painter);
    static void layOut(SetText& set, const QPainter& painter);

    // By a hash of everything a layout depends on; equal hashes are told apart by comparing.
    std::unordered_multimap<std::size_t, SetText> sets_;
    std::size_t laidOut_ = 0;
};

}  // namespace quellarion::host
