#pragma once

// The card-list mechanics that every screen shares: clearing a screen's cards by name,
// building one card per row that passes the screen's filter, writing the card's labels
// by a plan, sizing the list, and the two forms of the level test.

#include "catalogue/item_table.h"
#include "scene/ref.h"
#include "scene/scene.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quellarion::browser {

// A table field: no table until its screen first opens.
using TableField = std::optional<catalogue::ItemTable>;

// Cards are found again by prefix + number, for numbers 0 to 299.
inline constexpr int kClearedNames = 300;

// What one label of a card receives, in label order.
struct LabelWrite {
    enum class Kind {
        Name,        // the cell alone, replacing the label's text
        Caption,     // the template's caption + the cell
        Coded,       // a caption the builder writes itself + the cell
        Filler,      // the template's caption + a fixed filler
        SourceLine,  // the template's caption + book + " - " + page
    };
    Kind kind;
    std::size_t column = 0;
    std::string_view text = {};  // the coded caption or the filler
    std::size_t pageColumn = 0;  // the source line's page

    static constexpr LabelWrite name() { return {Kind::Name, 0}; }
    static constexpr LabelWrite caption(std::size_t column) { return {Kind::Caption, column}; }
    static constexpr LabelWrite coded(std::string_view caption, std::size_t column) {
        return {Kind::Coded, column, caption};
    }
    static constexpr LabelWrite filler() { return {Kind::Filler, 0, " - "}; }
    static constexpr LabelWrite source(std::size_t book, std::size_t page) { return {Kind::SourceLine, book, {}, page}; }
};
using LabelPlan = std::span<const LabelWrite>;

// One builder's rules: which template, where its cards go, their names and their size.
struct CardRules {
    LabelPlan labels;
    int cardStep;
    std::optional<float> cellHeight = std::nullopt;
};

using RowFilter = std::function<bool(const catalogue::ItemRow&)>;

// A screen's list: its template, its container and its card prefix.
class CardList {
public:
    CardList(scene::Scene& scene, const scene::Ref& cardTemplate, const scene::Ref& container, std::string_view prefix)
        : scene_(scene), template_(cardTemplate), container_(container), prefix_(prefix) {}

    // Destroys the shown objects named prefix + 0 to prefix + 299; missing names are skipped.
    void clear() const;

    // Sets the cell height (if any), makes one card per passing row, then sets the list's
    // height to cards x card step - 10. Stops at the first missing piece; the height is then
    // left as it was.
    void build(const CardRules& rules, const TableField& aux, const RowFilter& passes) const;

private:
    void makeCard(const CardRules& rules, const catalogue::ItemRow& row, int number) const;

    scene::Scene& scene_;
    const scene::Ref& template_;
    const scene::Ref& container_;
    std::string_view prefix_;
};

// The selectors of a panel, shown objects only, in hierarchy order.
std::vector<scene::Selector*> selectorsOf(const scene::Ref& panel, const char* panelName);
// Selector k of that lookup; fewer selectors is a missing piece.
scene::Selector& selectorAt(const std::vector<scene::Selector*>& selectors, std::size_t k, const char* panelName);

// The level test. Index form: the decimal text of the selected index. Option form: the
// text of the selected option (reading an index without an option is an error). Either
// way the row passes on an equal cell, or when the heading option (index 0) is chosen.
enum class LevelForm { Index, Option };
bool passesSelector(const scene::Selector& selector, std::string_view cell, LevelForm form);
// The same test on selector k of the panel, looked up afresh.
bool levelPasses(const scene::Ref& panel, const char* panelName, std::size_t k, std::string_view cell, LevelForm form);

}  // namespace quellarion::browser
