/*
 * Describes the magic screen and builds its cards. A change in a selector reaches
 * seleccionarMagic, which clears the list and calls crearMagic1 for magic items or crearMagic2 for
 * spell gems and ampoules. Both builders filter rows through the same level test and put their
 * cards into the same list.
 */
#include "browser/game_manager.h"
#include "browser/six_column_card.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::MagicItemRow;
using W = LabelWrite;

// Labels 1-3 take columns 1-3, labels 4 and 5 columns 6 and 7; the source line takes 4 and 5.
constexpr CardLine kMagicItemLines[] = {
    {"Bulk: ", W::caption(MagicItemRow::bulk)},
    {"Cost: ", W::caption(MagicItemRow::cost)},
    {"Level: ", W::caption(MagicItemRow::level)},
    {"Description: ", W::caption(MagicItemRow::description), 3},
    {"Slot: ", W::caption(MagicItemRow::slot)},
    {"Source: ", W::source(MagicItemRow::sourcebook, MagicItemRow::sourcepage)},
};
// A card step is 700 + 10 = 710, so three cards make a list 3 x 710 - 10 = 2120 high.
constexpr CardTemplate kMagicItemCard{&GameManager::templateMagic, 700.0F, kMagicItemLines};

// Six-column cards are 500 high in the same list, so each builder has to set the cell height
// again.
constexpr CardRules kMagicItemCards{kMagicItemCard, CellHeight::Set};
// Order matters: the first entry gives the grid its height of 700 before any build.
constexpr const CardRules* kCards[] = {&kMagicItemCards, &kSixColumnCards};

}  // namespace

const ScreenDescription& GameManager::magicScreen() {
    // Static because the description below keeps a span into this array.
    static constexpr Category categories[] = {
        {"Magic items", &GameManager::magicItems, &GameManager::crearMagic1},
        {"Spell gems", &GameManager::spellGems, &GameManager::crearMagic2},
        {"Spell ampoules", &GameManager::spellAmpoules, &GameManager::crearMagic2},
    };
    static constexpr ScreenDescription screen{
        .title = "Magic Items",
        .objectName = "Magic",
        .menuButton = "MagicButton",
        .panel = &GameManager::canvasMagic,
        .container = &GameManager::padreMagic,
        .prefix = "Magic",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirMagic,
        .onChange = &GameManager::seleccionarMagic,
        .onClose = &GameManager::cerrarMagic,
    };
    return screen;
}

void GameManager::seleccionarMagic() { select(magicScreen(), &GameManager::limpiarMagic); }

void GameManager::limpiarMagic() { clearCards(magicScreen()); }

void GameManager::crearMagic1(const TableField& aux) {
    buildCards(magicScreen(), kMagicItemCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMagic1(row);
    });
}

void GameManager::crearMagic2(const TableField& aux) {
    buildCards(magicScreen(), kSixColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMagic1(row);
    });
}

// Spell rows pass through here too, so their level must stand in the same column as a magic
// item's.
bool GameManager::comprobarPertenenciaMagic1(const catalogue::ItemRow& aux) const {
    return levelPasses(magicScreen(), aux.at(MagicItemRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
