/*
 * Describes the miscellaneous screen, whose five categories share one container but come in two
 * row widths. A change of selection goes through seleccionarVarios, and each category names the
 * table field and the method that builds its cards. Both builders work alike and differ in their
 * card rules and in the level test they pass along.
 */
#include "browser/game_manager.h"
#include "browser/six_column_card.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::DescribedItemRow;
using W = LabelWrite;

// Labels 1-4 take columns 1-4, and the source line takes 5 and 6.
constexpr CardLine kSevenColumnLines[] = {
    {"Bulk: ", W::caption(DescribedItemRow::bulk)},
    {"Cost: ", W::caption(DescribedItemRow::cost)},
    {"Level: ", W::caption(DescribedItemRow::level)},
    {"Description: ", W::caption(DescribedItemRow::description), 3},
    {"Source: ", W::source(DescribedItemRow::sourcebook, DescribedItemRow::sourcepage)},
};
constexpr CardTemplate kSevenColumnCard{&GameManager::templateVarios1, 600.0F, kSevenColumnLines};

constexpr CardRules kSevenColumnCards{kSevenColumnCard, CellHeight::Set};
// Either kind of card can fill the screen's container: crearVarios1 uses the first rules,
// crearVarios2 the second.
constexpr const CardRules* kCards[] = {&kSevenColumnCards, &kSixColumnCards};

// Every miscellaneous table keeps its level in column 3.
constexpr std::size_t kLevelColumn = 3;

}  // namespace

const ScreenDescription& GameManager::variosScreen() {
    // The builder must fit the width of the field's rows: the two tables of seven cells go to
    // crearVarios1, the three of six cells to crearVarios2. Both builders take a TableField, so a
    // wrong pairing still compiles, and a six-cell row has no column 6 for the source line of the
    // seven-column card.
    static constexpr Category categories[] = {
        {"Food and drinks", &GameManager::foodAndDrinks, &GameManager::crearVarios1},
        {"Drugs and poisons", &GameManager::drugsAndPoisons, &GameManager::crearVarios2},
        {"Personal items", &GameManager::personalItems, &GameManager::crearVarios1},
        {"Healing serums", &GameManager::healingSerum, &GameManager::crearVarios2},
        {"Trade goods", &GameManager::tradeGoods, &GameManager::crearVarios2},
    };
    static constexpr ScreenDescription screen{
        .title = "Miscellaneous",
        .objectName = "Varios",
        .menuButton = "VariosButton",
        .panel = &GameManager::canvasVarios,
        .container = &GameManager::padreVarios,
        .prefix = "Varios",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirVarios,
        .onChange = &GameManager::seleccionarVarios,
        .onClose = &GameManager::cerrarVarios,
    };
    return screen;
}

// The clearing method is handed over together with the description, which holds the builder of
// each category.
void GameManager::seleccionarVarios() { select(variosScreen(), &GameManager::limpiarVarios); }

void GameManager::limpiarVarios() { clearCards(variosScreen()); }

void GameManager::crearVarios1(const TableField& aux) {
    buildCards(variosScreen(), kSevenColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaVarios1(row);
    });
}

void GameManager::crearVarios2(const TableField& aux) {
    buildCards(variosScreen(), kSixColumnCards, aux, [this](const auto& row) {
        return comprobarPertenenciaVarios2(row);
    });
}

// A row of three cells or fewer has no level column, and at() throws std::out_of_range for it.
bool GameManager::comprobarPertenenciaVarios1(const catalogue::ItemRow& aux) const {
    return levelPasses(variosScreen(), aux.at(kLevelColumn), LevelForm::Option);
}

bool GameManager::comprobarPertenenciaVarios2(const catalogue::ItemRow& aux) const {
    return levelPasses(variosScreen(), aux.at(kLevelColumn), LevelForm::Option);
}

}  // namespace quellarion::browser
