#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::FusionRow;
using catalogue::WeaponRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Arma";

// Labels 1-9 take columns 1-9, labels 10-13 columns 12-15; the source line takes 10 and 11.
constexpr LabelWrite kWeaponLabels[] = {
    W::name(),          W::caption(1),  W::caption(2),  W::caption(3),  W::caption(4),
    W::caption(5),      W::caption(6),  W::caption(7),  W::caption(8),  W::caption(9),
    W::caption(12),     W::caption(13), W::caption(14), W::caption(15),
    W::source(WeaponRow::sourcebook, WeaponRow::sourcepage),
};

// A fusion shows its bulk and level where a weapon card shows them, and a filler elsewhere.
constexpr LabelWrite kFusionLabels[] = {
    W::name(),   W::caption(FusionRow::bulk), W::filler(), W::filler(), W::filler(), W::filler(), W::filler(),
    W::filler(), W::caption(FusionRow::level), W::filler(), W::filler(), W::filler(), W::filler(), W::filler(),
    W::source(FusionRow::sourcebook, FusionRow::sourcepage),
};

constexpr CardRules kWeaponCards{kWeaponLabels, 1510};
constexpr CardRules kFusionCards{kFusionLabels, 1510};

}  // namespace

void GameManager::seleccionarArmas() {
    const int index = chosenCategory(canvasWeapons, "canvasWeapons", &GameManager::limpiarWeapon);
    // Category indexes 1 to 12, in the order the weapon table fields are declared.
    const TableField* weaponTables[] = {
        &advMeleeWeapons, &ammu,          &basicMeleeWeapons,     &granadas,          &heavyWeapons,   &longArms,
        &smallArms,       &sniperWeapons, &solarianWeaponCrystal, &specialAmmunition, &specialWeapons, &weaponsAccessories,
    };
    if (index >= 1 && index <= 12) {
        crearArmas(*weaponTables[index - 1]);
    } else if (index == 13) {
        crearArmaFusion(fusionSeals);
    }
}

void GameManager::limpiarWeapon() { cardList(templateWeapon, padreWeapon, kPrefix).clear(); }

void GameManager::crearArmas(const TableField& aux) {
    cardList(templateWeapon, padreWeapon, kPrefix).build(kWeaponCards, aux, [this](const auto& row) {
        return comprobarPertenencia(row);
    });
}

void GameManager::crearArmaFusion(const TableField& aux) {
    cardList(templateWeapon, padreWeapon, kPrefix).build(kFusionCards, aux, [this](const auto& row) {
        return comprobarPertenenciaFusion(row);
    });
}

bool GameManager::comprobarPertenencia(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasWeapons, "canvasWeapons", 1, aux.at(WeaponRow::level), LevelForm::Index);
}

bool GameManager::comprobarPertenenciaFusion(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasWeapons, "canvasWeapons", 1, aux.at(FusionRow::level), LevelForm::Index);
}

}  // namespace quellarion::browser
