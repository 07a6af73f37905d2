#include "browser/card_list.h"

#include "scene/errors.h"
#include "scene/lookup.h"

#include <string>

namespace quellarion::browser {

namespace {

void writeLabel(scene::TextLabel& label, const LabelWrite& write, const catalogue::ItemRow& row) {
    using Kind = LabelWrite::Kind;
    switch (write.kind) {
        case Kind::Name:
            label.text.assign(row.at(write.column));
            return;
        case Kind::Caption:
            label.text.append(row.at(write.column));
            return;
        case Kind::Coded:
            label.text.assign(write.text).append(row.at(write.column));
            return;
        case Kind::Filler:
            label.text.append(write.text);
            return;
        case Kind::SourceLine:
            label.text.append(row.at(write.column)).append(" - ").append(row.at(write.pageColumn));
            return;
    }
}

}  // namespace

// All 300 names are looked up whatever the list holds; one walk of the scene finds them
// all, as 300 separate lookups would, since marking one name's object hides no other name.
void CardList::clear() const {
    for (scene::Object* card : scene_.findNumbered(prefix_, kClearedNames)) {
        if (card != nullptr) {
            scene_.destroy(*card);
        }
    }
}

void CardList::build(const CardRules& rules, const TableField& aux, const RowFilter& passes) const {
    if (rules.cellHeight) {
        scene::Grid* grid = container_.get("list container").grid();
        if (grid == nullptr) {
            throw scene::MissingPiece("list container has no grid");
        }
        grid->cellSize.y = *rules.cellHeight;
    }
    if (!aux) {
        throw scene::MissingPiece("table not built: its screen has not been opened");
    }
    int cards = 0;
    for (std::size_t r = 0; r < aux->size(); ++r) {
        const catalogue::ItemRow& row = (*aux)[r];
        if (!passes(row)) {
            continue;
        }
        makeCard(rules, row, cards);
        ++cards;
    }
    scene::Object& container = container_.get("list container");
    scene::RectSize* size = container.rectSize();
    if (size == nullptr) {
        size = &container.addRectSize();
    }
    size->sizeDelta = {0.0F, static_cast<float>(cards * rules.cardStep - 10)};
}

void CardList::makeCard(const CardRules& rules, const catalogue::ItemRow& row, int number) const {
    scene::Object& card = scene_.copy(template_.get("card template"));
    card.setName(std::string(prefix_) + std::to_string(number));
    scene_.setParentKeepWorld(card, container_.get("list container"));
    card.local.scale = {1.0F, 1.0F};
    const std::vector<scene::TextLabel*> labels = scene::labelsUnder(card);
    for (std::size_t k = 0; k < rules.labels.size(); ++k) {
        if (k >= labels.size()) {
            throw scene::MissingPiece("card " + card.name() + " has " + std::to_string(labels.size()) +
                                      " text labels; its builder writes " + std::to_string(rules.labels.size()));
        }
        writeLabel(*labels[k], rules.labels[k], row);
    }
}

std::vector<scene::Selector*> selectorsOf(const scene::Ref& panel, const char* panelName) {
    return scene::selectorsUnder(panel.get(panelName));
}

scene::Selector& selectorAt(const std::vector<scene::Selector*>& selectors, std::size_t k, const char* panelName) {
    if (k >= selectors.size()) {
        throw scene::MissingPiece(std::string(panelName) + " has " + std::to_string(selectors.size()) +
                                  " shown selectors; selector " + std::to_string(k) + " was asked for");
    }
    return *selectors[k];
}

bool passesSelector(const scene::Selector& selector, std::string_view cell, LevelForm form) {
    const int index = selector.selectedIndex();
    if (form == LevelForm::Index) {
        return std::to_string(index) == cell || index == 0;
    }
    return selector.option(index) == cell || index == 0;
}

bool levelPasses(const scene::Ref& panel, const char* panelName, std::size_t k, std::string_view cell, LevelForm form) {
    return passesSelector(selectorAt(selectorsOf(panel, panelName), k, panelName), cell, form);
}

}  // namespace quellarion::browser
