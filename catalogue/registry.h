#pragma once

#include "catalogue/item_table.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace quellarion::catalogue {

// The screens' table builders (cargarTablasWeapon, cargarTablasArmor ...), by their screen's word.
enum class TableBuilder { Weapon, Armor, Computer, Varios, Magic, Aumentos, Tecno, Medical };

// One catalogue table as tests, benchmarks and tools see it. Its field is named in text, as the
// controller's field and the tables handed in by field name are; the controller refuses, when
// it is made, an entry whose field it does not have.
struct TableEntry {
    std::string_view field;   // the GameManager field that holds it
    std::string_view layout;  // its row layout's name
    std::size_t cells;        // cells per row
    std::size_t rows;         // rows the table holds
    TableBuilder builder;     // the screen's table builder that stores it
    ItemTable (*build)();
};

// All 32 tables, in the order GameManager declares their fields.
std::span<const TableEntry> tableRegistry();
// The entry of one field, or nullptr.
const TableEntry* findTable(std::string_view field);

}  // namespace quellarion::catalogue
