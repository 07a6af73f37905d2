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
void GameManager::storeTablesOf(std::string_view builder) {
    for (const catalogue::TableEntry& entry : catalogue::tableRegistry()) {
        if (entry.builder == builder) {
            catalogue::ItemTable fresh = freshTable(entry, overrides_);
            tables_.find(entry.field)->store(std::move(fresh));
        }
    }
}

void GameManager::cargarTablasWeapon() { storeTablesOf("cargarTablasWeapon"); }
void GameManager::cargarTablasArmor() { storeTablesOf("cargarTablasArmor"); }
void GameManager::cargarTablasComputer() { storeTablesOf("cargarTablasComputer"); }
void GameManager::cargarTablasVarios() { storeTablesOf("cargarTablasVarios"); }
void GameManager::cargarTablasMagic() { storeTablesOf("cargarTablasMagic"); }
void GameManager::cargarTablasTecno() { storeTablesOf("cargarTablasTecno"); }
void GameManager::cargarTablasMedical() { storeTablesOf("cargarTablasMedical"); }

void GameManager::cargarTablasAumentos() {
    storeTablesOf("cargarTablasAumentos");
    cargarTipos();
}

const catalogue::ItemTable* GameManager::table(std::string_view field) const {
    const TableField* held = tables_.find(field);
    return held != nullptr && *held ? &**held : nullptr;
}

}  // namespace quellarion::browser
