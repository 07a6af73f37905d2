#include "browser/game_manager.h"

#include "catalogue/layouts.h"
#include "scene/lookup.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {

namespace {

// Builds the whole table into a local first, so the field never holds a partly built one.
void store(TableField& field, const std::function<catalogue::ItemTable()>& build) {
    catalogue::ItemTable fresh = build();
    field = std::move(fresh);
}

}  // namespace

void GameManager::cargarTablasWeapon() {
    store(advMeleeWeapons, builders_.advMeleeWeapons);
    store(ammu, builders_.ammu);
    store(basicMeleeWeapons, builders_.basicMeleeWeapons);
    store(granadas, builders_.granadas);
    store(heavyWeapons, builders_.heavyWeapons);
    store(longArms, builders_.longArms);
    store(smallArms, builders_.smallArms);
    store(sniperWeapons, builders_.sniperWeapons);
    store(solarianWeaponCrystal, builders_.solarianWeaponCrystal);
    store(specialAmmunition, builders_.specialAmmunition);
    store(specialWeapons, builders_.specialWeapons);
    store(weaponsAccessories, builders_.weaponsAccessories);
    store(fusionSeals, builders_.fusionSeals);
}

void GameManager::cargarTablasArmor() {
    store(lightArmor, builders_.lightArmor);
    store(heavyArmor, builders_.heavyArmor);
    store(armorUpgrades, builders_.armorUpgrades);
}

void GameManager::cargarTablasComputer() {
    store(computers, builders_.computers);
    store(computerUpgrade, builders_.computerUpgrade);
    store(computerModules, builders_.computerModules);
    store(computerCountermeasures, builders_.computerCountermeasures);
}

void GameManager::cargarTablasVarios() {
    store(drugsAndPoisons, builders_.drugsAndPoisons);
    store(foodAndDrinks, builders_.foodAndDrinks);
    store(personalItems, builders_.personalItems);
    store(healingSerum, builders_.healingSerum);
    store(tradeGoods, builders_.tradeGoods);
}

void GameManager::cargarTablasMagic() {
    store(magicItems, builders_.magicItems);
    store(spellAmpoules, builders_.spellAmpoules);
    store(spellGems, builders_.spellGems);
}

void GameManager::cargarTablasTecno() {
    store(techItems, builders_.techItems);
}

void GameManager::cargarTablasMedical() {
    store(medicalGear, builders_.medicalGear);
    store(hybridItems, builders_.hybridItems);
}

void GameManager::cargarTablasAumentos() {
    store(augmentations, builders_.augmentations);
    cargarTipos();
}

void GameManager::cargarTipos() {
    std::vector<std::string> types;
    for (const catalogue::ItemRow& row : augmentations.value()) {
        const std::string type(row.at(catalogue::AugmentationRow::type));
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    }
    std::sort(types.begin(), types.end(),
              [this](const std::string& x, const std::string& y) { return compararTipos(x, y) < 0; });
    types.insert(types.begin(), "Type");
    scene::Selector& typeSelector = selectorAt(selectorsOf(canvasAumento, "canvasAumento"), 0, "canvasAumento");
    typeSelector.clearOptions();
    typeSelector.addOptions(types);
}

int GameManager::compararTipos(const std::string& x, const std::string& y) const {
    if (x.empty() && y.empty()) {
        return 0;
    }
    return platform_.compareText(x, y);
}

const catalogue::ItemTable* GameManager::table(std::string_view field) const {
    struct Named {
        std::string_view name;
        TableField GameManager::*field;
    };
    static constexpr Named fields[] = {
        {"advMeleeWeapons", &GameManager::advMeleeWeapons},
        {"ammu", &GameManager::ammu},
        {"basicMeleeWeapons", &GameManager::basicMeleeWeapons},
        {"granadas", &GameManager::granadas},
        {"heavyWeapons", &GameManager::heavyWeapons},
        {"longArms", &GameManager::longArms},
        {"smallArms", &GameManager::smallArms},
        {"sniperWeapons", &GameManager::sniperWeapons},
        {"solarianWeaponCrystal", &GameManager::solarianWeaponCrystal},
        {"specialAmmunition", &GameManager::specialAmmunition},
        {"specialWeapons", &GameManager::specialWeapons},
        {"weaponsAccessories", &GameManager::weaponsAccessories},
        {"fusionSeals", &GameManager::fusionSeals},
        {"lightArmor", &GameManager::lightArmor},
        {"heavyArmor", &GameManager::heavyArmor},
        {"armorUpgrades", &GameManager::armorUpgrades},
        {"computers", &GameManager::computers},
        {"computerUpgrade", &GameManager::computerUpgrade},
        {"computerModules", &GameManager::computerModules},
        {"computerCountermeasures", &GameManager::computerCountermeasures},
        {"drugsAndPoisons", &GameManager::drugsAndPoisons},
        {"foodAndDrinks", &GameManager::foodAndDrinks},
        {"personalItems", &GameManager::personalItems},
        {"healingSerum", &GameManager::healingSerum},
        {"tradeGoods", &GameManager::tradeGoods},
        {"magicItems", &GameManager::magicItems},
        {"spellAmpoules", &GameManager::spellAmpoules},
        {"spellGems", &GameManager::spellGems},
        {"augmentations", &GameManager::augmentations},
        {"techItems", &GameManager::techItems},
        {"medicalGear", &GameManager::medicalGear},
        {"hybridItems", &GameManager::hybridItems},
    };
    for (const Named& named : fields) {
        if (named.name == field) {
            const TableField& held = this->*named.field;
            return held ? &*held : nullptr;
        }
    }
    return nullptr;
}

}  // namespace quellarion::browser
