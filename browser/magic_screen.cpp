#include "browser/game_manager.h"
#include "browser/six_column_card.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::MagicItemRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Magic";

// Labels 1-3 take columns 1-3, labels 4 and 5 columns 6 and 7; the source line takes 4 and 5.
constexpr LabelWrite kMagicItemLabels[] = {
    W::name(),     W::caption(1), W::caption(2), W::caption(3), W::caption(6),
    W::caption(7), W::source(MagicItemRow::sourcebook, MagicItemRow::sourcepage),
};

constexpr CardRules kMagicItemCards{kMagicItemLabels, 710, 700.0F};

}  // namespace

void GameManager::seleccionarMagic() {
    switch (chosenCategory(canvasMagic, "canvasMagic", &GameManager::limpiarMagic)) {
        case 1: crearMagic1(magicItems); break;
        case 2: crearMagic2(spellGems); break;
        case 3: crearMagic2(spellAmpoules); break;
        default: break;
    }
}

void GameManager::limpiarMagic() { cardList(templateMagic, padreMagic, kPrefix).clear(); }

void GameManager::crearMagic1(const TableField& aux) {
    cardList(templateMagic, padreMagic, kPrefix).build(kMagicItemCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMagic1(row);
    });
}

void GameManager::crearMagic2(const TableField& aux) {
    cardList(templateVarios2, padreMagic, kPrefix).build(kSixColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMagic1(row);
    });
}

bool GameManager::comprobarPertenenciaMagic1(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasMagic, "canvasMagic", 1, aux.at(MagicItemRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
