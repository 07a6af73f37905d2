#pragma once

// The card-list mechanics that every screen shares: clearing a screen's cards by name,
// building one card per row that passes the screen's filter, writing the card's labels
// as its template's lines say, sizing the list, and the two forms of the level test.

#include "browser/screen_description.h"
#include "browser/table_fields.h"
#include "catalogue/item_table.h"
#include "scene/ref.h"
#include "scene/scene.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::browser {

// Cards are found again by prefix + number, for numbers 0 to 299 at least.
inline constexpr int kClearedNames = 300;

using RowFilter = std::function<bool(const catalogue::ItemRow&)>;

// One screen's list: its container, its card prefix, and how many card numbers its builds
// have given out since its last clear, which the screen keeps. Every stop it raises names
// the screen and the reference, template or table that is missing.
class CardList {
public:
    CardList(scene::Scene& scene, std::string_view screen, const scene::Ref& container, std::string_view prefix,
             int& numbered)
        : scene_(scene), screen_(screen), container_(container), prefix_(prefix), numbered_(numbered) {}

    // Destroys the shown objects named prefix + 0 to prefix + 299, and prefix + every further
    // number a build gave out; missing names are skipped.
    void clear() const;

    // Sets the cell height (if the rules say so), makes one card of the template per passing
    // row, then sets the list's height to cards x card step - 10. Stops at the first missing
    // piece; the height is then left as it was.
    void build(const scene::Ref& cardTemplate, const CardRules& rules, const TableField& aux,
               const RowFilter& passes) const;

private:
    void makeCard(const scene::Ref& cardTemplate, const CardRules& rules, const catalogue::ItemRow& row,
                  int number) const;
    [[nodiscard]] scene::Object& object(const scene::Ref& ref) const;
    [[nodiscard]] std::string stop(std::string_view what) const;

    scene::Scene& scene_;
    std::string_view screen_;
    const scene::Ref& container_;
    std::string_view prefix_;
    int& numbered_;
    // One card's labels, kept from card to card so that a build allocates the list once.
    mutable std::vector<scene::TextLabel*> labels_;
};

// The selectors of a panel, shown objects only, in hierarchy order.
std::vector<scene::Selector*> selectorsOf(const scene::Ref& panel);
// Selector k of that lookup; fewer selectors is a missing piece.
scene::Selector& selectorAt(const std::vector<scene::Selector*>& selectors, std::size_t k, const scene::Ref& panel);
// Selector k of the panel, looked up afresh without a list: the row filters call it per row.
scene::Selector& selectorAt(const scene::Ref& panel, std::size_t k);

// The level test. Index form: the decimal text of the selected index. Option form: the
// text of the selected option (reading an index without an option is an error). Either
// way the row passes on an equal cell, or when the heading option (index 0) is chosen.
enum class LevelForm { Index, Option };
bool passesSelector(const scene::Selector& selector, std::string_view cell, LevelForm form);

}  // namespace quellarion::browser
