/*
 * Describes the screen for medical gear and hybrid items and builds its cards. The category
 * selector picks a table together with its builder, and each builder pairs its own card template
 * with a level filter for its own row layout. The two kinds of card share one container and one
 * name prefix, so a single clear operation serves both.
 */
#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::CoreRow;
using catalogue::MedicalGearRow;
using W = LabelWrite;

// Both builders write their own captions, so the templates' labels start empty.
constexpr CardLine kMedicalGearLines[] = {
    {"", W::coded("Bulk: ", MedicalGearRow::bulk)},
    {"", W::coded("Charge Capacity: ", MedicalGearRow::capacity)},
    {"", W::coded("Charge Usage: ", MedicalGearRow::usage)},
    {"", W::coded("Cost: ", MedicalGearRow::cost)},
    {"", W::coded("Level: ", MedicalGearRow::level)},
    {"Source: ", W::source(MedicalGearRow::sourcebook, MedicalGearRow::sourcepage)},
};
// The coded lines do not read the template's caption: a bulk cell of "1" is written as "Bulk: 1".
// The source line does read it, so its caption must stay in the template.
constexpr CardTemplate kMedicalGearCard{&GameManager::templateMedicalHibri1, 700.0F, kMedicalGearLines};

constexpr CardLine kHybridLines[] = {
    {"", W::coded("Bulk: ", CoreRow::bulk)},
    {"", W::coded("Cost: ", CoreRow::cost)},
    {"", W::coded("Level: ", CoreRow::level)},
    {"Source: ", W::source(CoreRow::sourcebook, CoreRow::sourcepage)},
};
// Shorter than the gear card, with a step of 510: four cards make a list 4 x 510 - 10 = 2030 high.
constexpr CardTemplate kHybridCard{&GameManager::templateMedicalHibri2, 500.0F, kHybridLines};

// Both rule sets set the cell height, since a switch of category would otherwise keep the height
// of the other card.
constexpr CardRules kMedicalGearCards{kMedicalGearCard, CellHeight::Set};
constexpr CardRules kHybridCards{kHybridCard, CellHeight::Set};
// The gear card stands first, so the grid starts with cells 700 high.
constexpr const CardRules* kCards[] = {&kMedicalGearCards, &kHybridCards};

}  // namespace

// The heading is not empty, so the category selector has place 0 on the panel and the level
// selector place 1.
const ScreenDescription& GameManager::medicalScreen() {
    static constexpr Category categories[] = {
        {"Medical gear", &GameManager::medicalGear, &GameManager::crearMedicalHibri1},
        {"Hybrid items", &GameManager::hybridItems, &GameManager::crearMedicalHibri2},
    };
    static constexpr ScreenDescription screen{
        .title = "Medicinal & Hybrid",
        .objectName = "MedicalHibri",
        .menuButton = "MedicalButton",
        .panel = &GameManager::canvasMedicalHibri,
        .container = &GameManager::padreMedicalHibri,
        .prefix = "MedicalHibri",
        .cards = kCards,
        .firstHeading = "Category",
        .categories = categories,
        .onOpen = &GameManager::abrirMedical,
        .onChange = &GameManager::seleccionarMedicalHibri,
        .onClose = &GameManager::cerrarMedical,
    };
    return screen;
}

// Either selector leads here, so a change of level also clears the list and builds it again from
// the chosen category.
void GameManager::seleccionarMedicalHibri() { select(medicalScreen(), &GameManager::limpiarMedicalHibri); }

void GameManager::limpiarMedicalHibri() { clearCards(medicalScreen()); }

void GameManager::crearMedicalHibri1(const TableField& aux) {
    buildCards(medicalScreen(), kMedicalGearCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMedicalHibri1(row);
    });
}

void GameManager::crearMedicalHibri2(const TableField& aux) {
    buildCards(medicalScreen(), kHybridCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMedicalHibri2(row);
    });
}

// Gear rows have their own layout, with charge capacity and usage, so their level is read through
// MedicalGearRow.
bool GameManager::comprobarPertenenciaMedicalHibri1(const catalogue::ItemRow& aux) const {
    return levelPasses(medicalScreen(), aux.at(MedicalGearRow::level), LevelForm::Option);
}

// Hybrid rows follow CoreRow; a filter has to name the same layout as the card lines of its
// builder.
bool GameManager::comprobarPertenenciaMedicalHibri2(const catalogue::ItemRow& aux) const {
    return levelPasses(medicalScreen(), aux.at(CoreRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
