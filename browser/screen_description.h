#pragma once

// What a category screen is made of, in one constant per screen that the scene layout and
// the screen's operations both read: its panel and list, its card prefix, its card
// templates with the caption and the cell of every label, its cell heights and card steps,
// and the tables its first selector chooses.

#include "scene/ref.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace quellarion::browser {

class GameManager;
class TableField;

using RefField = scene::Ref GameManager::*;
using Operation = void (GameManager::*)();
using CardBuilder = void (GameManager::*)(const TableField&);

// Neighbouring cards of a list stand this far apart: the grid's spacing, and what a card
// step adds to the height of its cards.
inline constexpr int kCardGap = 10;

// What one label of a card receives from its row.
struct LabelWrite {
    enum class Kind {
        Caption,     // the template's caption + the cell
        Coded,       // a caption the builder writes itself + the cell
        Filler,      // the template's caption + a fixed filler
        SourceLine,  // the template's caption + book + " - " + page
    };
    Kind kind;
    std::size_t column = 0;
    std::string_view text = {};  // the coded caption or the filler
    std::size_t pageColumn = 0;  // the source line's page

    static constexpr LabelWrite caption(std::size_t column) { return {Kind::Caption, column}; }
    static constexpr LabelWrite coded(std::string_view caption, std::size_t column) {
        return {Kind::Coded, column, caption};
    }
    static constexpr LabelWrite filler() { return {Kind::Filler, 0, " - "}; }
    static constexpr LabelWrite source(std::size_t book, std::size_t page) {
        return {Kind::SourceLine, book, {}, page};
    }
};

// One label of a card after its name label: the caption its template gives it, what its
// builder writes into it, and how many lines of text the layout makes room for. A caption
// cannot be written without its label's write, nor the reverse.
struct CardLine {
    constexpr CardLine(std::string_view shownCaption, LabelWrite labelWrite, int textLines = 1)
        : caption(shownCaption), write(labelWrite), lines(textLines) {}

    std::string_view caption;
    LabelWrite write;
    int lines;
};

// A card template: the reference the layout sets to it, the height of its cards, and its
// labels after the name label, in label order. Label 0 shows the row's name.
struct CardTemplate {
    RefField field;
    float height;
    std::span<const CardLine> lines;
};

// Whether a builder sets the grid's cell height to its cards' height before it builds: the
// builders of screens whose templates share one list do.
enum class CellHeight { Kept, Set };

// What one card builder makes: cards of a template, written as its lines say or, label for
// label, as `writes` says in their place. A `writes` of another length than the template's
// lines does not compile.
struct CardRules {
    consteval CardRules(const CardTemplate& cardTemplate, CellHeight height, std::span<const LabelWrite> ownWrites = {})
        : card(cardTemplate), cellHeight(height), writes(ownWrites) {
        if (!writes.empty() && writes.size() != card.lines.size()) {
            throw std::logic_error("a card's writes must match its template's labels one for one");
        }
    }

    [[nodiscard]] constexpr const LabelWrite& write(std::size_t line) const {
        return writes.empty() ? card.lines[line].write : writes[line];
    }
    // After a build the list is cards x card step - kCardGap high.
    [[nodiscard]] constexpr int cardStep() const { return static_cast<int>(card.height) + kCardGap; }

    const CardTemplate& card;
    CellHeight cellHeight;
    std::span<const LabelWrite> writes;
};

// One option of a screen's first selector after its heading: its text, the table it shows
// and the builder that shows it.
struct Category {
    std::string_view option;
    TableField GameManager::*table;
    CardBuilder builder;
};

// One category screen.
struct ScreenDescription {
    std::string_view title;       // the panel's title and its menu button's caption; errors name the screen by it
    std::string_view objectName;  // the panel object's name
    std::string_view menuButton;  // the name of the main menu's button that opens the screen
    RefField panel;
    RefField container;
    std::string_view prefix;  // a card's name is the prefix and its card number
    // What its builders make; the first one's cards give the grid its cell height before any build.
    std::span<const CardRules* const> cards;
    // The first selector's heading; none where the screen's only selector is its level selector.
    std::string_view firstHeading;
    // The first selector's options after the heading, index 1 first.
    std::span<const Category> categories;
    Operation onOpen;    // what the menu button calls
    Operation onChange;  // what both selectors call
    Operation onClose;   // what the close button calls

    // The level selector's place among the panel's selectors: after the first one, if there is one.
    [[nodiscard]] constexpr std::size_t levelSelector() const { return firstHeading.empty() ? 0 : 1; }
};

}  // namespace quellarion::browser
