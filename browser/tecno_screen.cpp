/*
 * Describes the technological items screen as constant data and fills its cards from one table,
 * techItems. The description names crearTecno as its change callback; that method clears the cards
 * and builds them again from the rows that the level test accepts. Card lines and level test both
 * take their columns from TechItemRow, so the rows of the table must follow that layout.
 */
#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::TechItemRow;
using W = LabelWrite;

// Labels 1-8 take columns 1-8, labels 9 and 10 columns 11 and 12; the source line takes 9 and 10.
constexpr CardLine kTechLines[] = {
    {"Bulk: ", W::caption(TechItemRow::bulk)},
    {"Capacity: ", W::caption(TechItemRow::capacity)},
    {"Capacity (alt): ", W::caption(TechItemRow::capacity2)},
    {"Usage (alt): ", W::caption(TechItemRow::usage2)},
    {"Cost: ", W::caption(TechItemRow::cost)},
    {"Hands: ", W::caption(TechItemRow::hands)},
    {"Area: ", W::caption(TechItemRow::area)},
    {"Level: ", W::caption(TechItemRow::level)},
    {"Special: ", W::caption(TechItemRow::special)},
    {"Usage: ", W::caption(TechItemRow::usage)},
    {"Source: ", W::source(TechItemRow::sourcebook, TechItemRow::sourcepage)},
};
constexpr CardTemplate kTechCard{&GameManager::templateTecno, 1200.0F, kTechLines};

// The grid keeps the cell size the layout gives it.
constexpr CardRules kTechCards{kTechCard, CellHeight::Kept};
constexpr const CardRules* kCards[] = {&kTechCards};

}  // namespace

// No first heading: the screen's only selector is its level selector.
const ScreenDescription& GameManager::tecnoScreen() {
    // Static storage lets the method return a reference, and each call gives the same object. With
    // a single table there is no category to pick, so the change callback is the card builder
    // itself.
    static constexpr ScreenDescription screen{
        .title = "Technological Items",
        .objectName = "Tecno",
        .menuButton = "TecnoButton",
        .panel = &GameManager::canvasTecno,
        .container = &GameManager::padreTecno,
        .prefix = "Tecno",
        .cards = kCards,
        .firstHeading = {},
        .categories = {},
        .onOpen = &GameManager::abrirTecno,
        .onChange = &GameManager::crearTecno,
        .onClose = &GameManager::cerrarTecno,
    };
    return screen;
}

void GameManager::crearTecno() {
    // Clearing stands first: both calls work on the same screen, so the reverse order would clear
    // the cards just built.
    limpiarTecno();
    buildCards(tecnoScreen(), kTechCards, techItems, [this](const auto& row) {
        return comprobarPertenenciaTecno(row);
    });
}

void GameManager::limpiarTecno() { clearCards(tecnoScreen()); }

bool GameManager::comprobarPertenenciaTecno(const catalogue::ItemRow& aux) const {
    // The level is cell 8 of 13; at() throws std::out_of_range for a shorter row instead of
    // reading past its end.
    return levelPasses(tecnoScreen(), aux.at(TechItemRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
