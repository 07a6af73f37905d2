/*
 * Turns the rows of a table into named card objects under a container, and removes them again. The
 * number in a card's name is the only link between the two halves: build records how many numbers
 * it has given out, and clear searches by prefix up to that count. A missing reference, grid,
 * table or label raises a MissingPiece, which ends the build where it stands. The selector helpers
 * below serve the row filters that decide which rows get a card.
 */
#include "browser/card_list.h"

#include "scene/errors.h"
#include "scene/lookup.h"

#include <algorithm>
#include <string>

namespace quellarion::browser {

namespace {

void writeLabel(scene::TextLabel& label, const LabelWrite& write, const catalogue::ItemRow& row) {
    using Kind = LabelWrite::Kind;
    switch (write.kind) {
        // Caption keeps the text copied from the template and adds the cell, so "Bulk: " and a
        // cell "2" give "Bulk: 2". Coded replaces the template's text instead.
        case Kind::Caption:
            label.text.append(row.at(write.column));
            return;
        case Kind::Coded:
            label.text.assign(write.text).append(row.at(write.column));
            return;
        // Filler takes nothing from the row; its fixed text goes after the caption.
        case Kind::Filler:
            label.text.append(write.text);
            return;
        case Kind::SourceLine:
            label.text.append(row.at(write.column)).append(" - ").append(row.at(write.pageColumn));
            return;
    }
}

}  // namespace

// All 300 names are looked up whatever the list holds, and so are the further numbers of a
// list longer than that, which would otherwise stay. One walk of the scene finds them all,
// as separate lookups would, since marking one name's object hides no other name.
void CardList::clear() const {
    // With 12 numbers given out this still covers 0 to 299; with 350 it covers 0 to 349. A name
    // without an object comes back as null.
    for (scene::Object* card : scene_.findNumbered(prefix_, std::max(kClearedNames, numbered_))) {
        if (card != nullptr) {
            scene_.destroy(*card);
        }
    }
    numbered_ = 0;
}

void CardList::build(const scene::Ref& cardTemplate, const CardRules& rules, const TableField& aux,
                     const RowFilter& passes) const {
    // This runs before the table is checked, so a build that stops on an unset table has already
    // changed the cell height.
    if (rules.cellHeight == CellHeight::Set) {
        scene::Grid* grid = object(container_).grid();
        if (grid == nullptr) {
            throw scene::MissingPiece(stop(std::string(container_.name()) + " has no grid"));
        }
        grid->cellSize.y = rules.card.height;
    }
    if (!aux) {
        throw scene::MissingPiece(stop("table " + std::string(aux.name()) +
                                       " not built: its screen has not been opened"));
    }
    // Counts passing rows, not table rows, so card numbers have no gaps: if rows 0 and 2 pass,
    // their cards are 0 and 1.
    int cards = 0;
    for (std::size_t r = 0; r < aux->size(); ++r) {
        const catalogue::ItemRow& row = (*aux)[r];
        if (!passes(row)) {
            // The maximum keeps the higher count when a shorter build follows a longer one without
            // a clear between them.
            continue;
        }
        // Counted before the card is made: a card that stops half-written still bears its number.
        numbered_ = std::max(numbered_, cards + 1);
        makeCard(cardTemplate, rules, row, cards);
        ++cards;
    }
    scene::Object& container = object(container_);
    scene::RectSize* size = container.rectSize();
    if (size == nullptr) {
        size = &container.addRectSize();
    }
    // The gap after the last card is taken off: three cards of height 300 at a step of 310 give
    // 920. An empty list gives -10.
    size->sizeDelta = {0.0F, static_cast<float>(cards * rules.cardStep() - kCardGap)};
}

// Label 0 takes the row's name; the template's lines follow it.
void CardList::makeCard(const scene::Ref& cardTemplate, const CardRules& rules, const catalogue::ItemRow& row,
                        int number) const {
    // Both are looked up before the copy, so that a missing one leaves no card behind.
    const scene::Object& original = object(cardTemplate);
    scene::Object& container = object(container_);
    scene::Object& card = scene_.copy(original);
    card.setName(std::string(prefix_) + std::to_string(number));
    scene_.setParentKeepWorld(card, container);
    // Keeping the world placement while changing parent can alter the local scale, so it is set
    // back to 1 for the card to follow its container's scale.
    card.local.scale = {1.0F, 1.0F};
    // The list is shared by successive cards; its pointers belong to the card being written now.
    std::vector<scene::TextLabel*>& labels = labels_;
    scene::labelsUnder(card, labels);
    const std::size_t written = rules.card.lines.size() + 1;
    const auto tooFew = [&] {
        return scene::MissingPiece(stop("card " + card.name() + " of " + std::string(cardTemplate.name()) + " has " +
                                        std::to_string(labels.size()) + " text labels; its builder writes " +
                                        std::to_string(written)));
    };
    if (labels.empty()) {
        throw tooFew();
    }
    labels[0]->text.assign(row.at(0));
    for (std::size_t line = 0; line < rules.card.lines.size(); ++line) {
        // Checked line by line, so the labels before the missing one are already filled when this
        // throws, and the card stays in the scene until a clear. Labels beyond the last line keep
        // the template's text.
        if (line + 1 >= labels.size()) {
            throw tooFew();
        }
        writeLabel(*labels[line + 1], rules.write(line), row);
    }
}

scene::Object& CardList::object(const scene::Ref& ref) const {
    if (scene::Object* found = ref.tryGet()) {
        return *found;
    }
    throw scene::MissingPiece(stop("reference not set: " + std::string(ref.name())));
}

std::string CardList::stop(std::string_view what) const {
    return std::string(screen_) + " screen: " + std::string(what);
}

std::vector<scene::Selector*> selectorsOf(const scene::Ref& panel) { return scene::selectorsUnder(panel.get()); }

scene::Selector& selectorAt(const std::vector<scene::Selector*>& selectors, std::size_t k, const scene::Ref& panel) {
    if (k >= selectors.size()) {
        throw scene::MissingPiece(std::string(panel.name()) + " has " + std::to_string(selectors.size()) +
                                  " shown selectors; selector " + std::to_string(k) + " was asked for");
    }
    return *selectors[k];
}

scene::Selector& selectorAt(const scene::Ref& panel, std::size_t k) {
    if (scene::Selector* found = scene::selectorUnder(panel.get(), k)) {
        return *found;
    }
    // Reached when the direct lookup finds nothing. The full list is built here so that the error
    // can say how many selectors the panel shows.
    return selectorAt(selectorsOf(panel), k, panel);
}

bool passesSelector(const scene::Selector& selector, std::string_view cell, LevelForm form) {
    const int index = selector.selectedIndex();
    if (form == LevelForm::Index) {
        return std::to_string(index) == cell || index == 0;
    }
    // The option's text is read before index 0 is considered, so even the heading choice needs an
    // existing option in this form. The Index form above reads no option.
    return selector.option(index) == cell || index == 0;
}

}  // namespace quellarion::browser
