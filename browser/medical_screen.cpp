#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::CoreRow;
using catalogue::MedicalGearRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "MedicalHibri";

constexpr LabelWrite kMedicalGearLabels[] = {
    W::name(),
    W::coded("Bulk: ", MedicalGearRow::bulk),
    W::coded("Charge Capacity: ", MedicalGearRow::capacity),
    W::coded("Charge Usage: ", MedicalGearRow::usage),
    W::coded("Cost: ", MedicalGearRow::cost),
    W::coded("Level: ", MedicalGearRow::level),
    W::source(MedicalGearRow::sourcebook, MedicalGearRow::sourcepage),
};

constexpr LabelWrite kHybridLabels[] = {
    W::name(),
    W::coded("Bulk: ", CoreRow::bulk),
    W::coded("Cost: ", CoreRow::cost),
    W::coded("Level: ", CoreRow::level),
    W::source(CoreRow::sourcebook, CoreRow::sourcepage),
};

constexpr CardRules kMedicalGearCards{kMedicalGearLabels, 710, 700.0F};
constexpr CardRules kHybridCards{kHybridLabels, 510, 500.0F};

}  // namespace

void GameManager::seleccionarMedicalHibri() {
    switch (chosenCategory(canvasMedicalHibri, "canvasMedicalHibri", &GameManager::limpiarMedicalHibri)) {
        case 1: crearMedicalHibri1(medicalGear); break;
        case 2: crearMedicalHibri2(hybridItems); break;
        default: break;
    }
}

void GameManager::limpiarMedicalHibri() {
    cardList(templateMedicalHibri1, padreMedicalHibri, kPrefix).clear();
}

void GameManager::crearMedicalHibri1(const TableField& aux) {
    cardList(templateMedicalHibri1, padreMedicalHibri, kPrefix).build(kMedicalGearCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMedicalHibri1(row);
    });
}

void GameManager::crearMedicalHibri2(const TableField& aux) {
    cardList(templateMedicalHibri2, padreMedicalHibri, kPrefix).build(kHybridCards, aux, [this](const auto& row) {
        return comprobarPertenenciaMedicalHibri2(row);
    });
}

bool GameManager::comprobarPertenenciaMedicalHibri1(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasMedicalHibri, "canvasMedicalHibri", 1, aux.at(MedicalGearRow::level), LevelForm::Option);
}

bool GameManager::comprobarPertenenciaMedicalHibri2(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasMedicalHibri, "canvasMedicalHibri", 1, aux.at(CoreRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
