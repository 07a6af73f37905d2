#include "browser/game_manager.h"

#include "catalogue/registry.h"

namespace quellarion::browser {

namespace {

// A fresh table of the entry's field: a copy of the one handed in, or its literal rows.
catalogue::ItemTable freshTable(const catalogue::TableEntry& entry, const TableOverrides& overrides) {
    if (const auto handedIn = overrides.find(entry.field); handedIn != overrides.end()) {
        return handedIn->second;
    }
    return entry.build();
}

}  // namespace

// Builds each table into a local first, so that no field ever holds a partly built one.
void GameManager::storeTablesOf(catalogue::TableBuilder builder) {
    for (const catalogue::TableEntry& entry : catalogue::tableRegistry()) {
        if (entry.builder == builder) {
            catalogue::ItemTable fresh = freshTable(entry, overrides_);
            tables_.find(entry.field)->store(std::move(fresh));
        }
    }
}

void GameManager::cargarTablasWeapon() { storeTablesOf(catalogue::TableBuilder::Weapon); }
void GameManager::cargarTablasArmor() { storeTablesOf(catalogue::TableBuilder::Armor); }
void GameManager::cargarTablasComputer() { storeTablesOf(catalogue::TableBuilder::Computer); }
void GameManager::cargarTablasVarios() { storeTablesOf(catalogue::TableBuilder::Varios); }
void GameManager::cargarTablasMagic() { storeTablesOf(catalogue::TableBuilder::Magic); }
void GameManager::cargarTablasTecno() { storeTablesOf(catalogue::TableBuilder::Tecno); }
void GameManager::cargarTablasMedical() { storeTablesOf(catalogue::TableBuilder::Medical); }

void GameManager::cargarTablasAumentos() {
    storeTablesOf(catalogue::TableBuilder::Aumentos);
    cargarTipos();
}

const catalogue::ItemTable* GameManager::table(std::string_view field) const {
    const TableField* held = tables_.find(field);
    return held != nullptr && *held ? &**held : nullptr;
}

}  // namespace quellarion::browser
