/*
 * Gives the columns of the catalogue's rows compile-time names, so that screens and tables need
 * not index cells by bare numbers. The structs hold constants and no row data, and a row is a
 * plain vector of text views that does not know its layout. Code must therefore read a table with
 * the layout it is registered under. Positions run from 0 to cells - 1, and moving one means
 * reordering the literal rows as well.
 */
#pragma once

#include <cstddef>
#include <string_view>

// The row layouts: the column positions of the rows of one table family, their cell count,
// and the layout's name as the registry and its readers give it.
namespace quellarion::catalogue {

struct WeaponRow {
    static constexpr std::size_t name = 0, bulk = 1, capacity = 2, category = 3, cost = 4, critical = 5, damage = 6,
                                 damageType = 7, level = 8, range = 9, sourcebook = 10, sourcepage = 11, special = 12,
                                 type = 13, usage = 14, hands = 15;
    // Must stay one above the highest position. LiteralRows takes it as the length of a row, so a
    // row with more cells does not compile.
    static constexpr std::size_t cells = 16;
    // This is separate text: renaming the struct does not change it, and the registry passes on
    // what stands here.
    static constexpr std::string_view layoutName = "WeaponRow";
};

// Six cells like CoreRow, but column 2 holds a description where CoreRow has the cost.
struct FusionRow {
    static constexpr std::size_t name = 0, bulk = 1, description = 2, level = 3, sourcebook = 4, sourcepage = 5;
    static constexpr std::size_t cells = 6;
    static constexpr std::string_view layoutName = "FusionRow";
};

// A penalty takes column 1, so bulk and cost stand at 2 and 3, not where a weapon row has them.
struct ArmorRow {
    static constexpr std::size_t name = 0, penalty1 = 1, bulk = 2, cost = 3, defense1 = 4, defense2 = 5, level = 6,
                                 limit = 7, sourcebook = 8, sourcepage = 9, special = 10, penalty2 = 11, type = 12,
                                 slots = 13;
    static constexpr std::size_t cells = 14;
    static constexpr std::string_view layoutName = "ArmorRow";
};

struct ArmorUpgradeRow {
    static constexpr std::size_t name = 0, armorTypes = 1, bulk = 2, cost = 3, level = 4, slots = 5, sourcebook = 6,
                                 sourcepage = 7;
    static constexpr std::size_t cells = 8;
    static constexpr std::string_view layoutName = "ArmorUpgradeRow";
};

// Six tables under four builders use this layout, so a change to it reaches computers, serums,
// trade goods, ampoules, gems and hybrid items.
struct CoreRow {
    static constexpr std::size_t name = 0, bulk = 1, cost = 2, level = 3, sourcebook = 4, sourcepage = 5;
    static constexpr std::size_t cells = 6;
    static constexpr std::string_view layoutName = "CoreRow";
};

// There is no level or bulk column, so these rows cannot go through a level test.
struct AddOnRow {
    static constexpr std::size_t name = 0, cost = 1, sourcebook = 2, sourcepage = 3;
    static constexpr std::size_t cells = 4;
    static constexpr std::string_view layoutName = "AddOnRow";
};

// The type column is the one cargarTipos reads for its option list.
struct AugmentationRow {
    static constexpr std::size_t name = 0, cost = 1, level = 2, sourcebook = 3, sourcepage = 4, special = 5, system = 6,
                                 type = 7;
    static constexpr std::size_t cells = 8;
    static constexpr std::string_view layoutName = "AugmentationRow";
};

// The first six columns match CoreRow; description and slot are added behind them.
struct MagicItemRow {
    static constexpr std::size_t name = 0, bulk = 1, cost = 2, level = 3, sourcebook = 4, sourcepage = 5,
                                 description = 6, slot = 7;
    static constexpr std::size_t cells = 8;
    static constexpr std::string_view layoutName = "MagicItemRow";
};

// The two usages stand apart: usage2 is column 4, beside the capacities, and usage is column 12,
// the last.
struct TechItemRow {
    static constexpr std::size_t name = 0, bulk = 1, capacity = 2, capacity2 = 3, usage2 = 4, cost = 5, hands = 6,
                                 area = 7, level = 8, sourcebook = 9, sourcepage = 10, special = 11, usage = 12;
    static constexpr std::size_t cells = 13;
    static constexpr std::string_view layoutName = "TechItemRow";
};

struct MedicalGearRow {
    static constexpr std::size_t name = 0, bulk = 1, capacity = 2, usage = 3, cost = 4, level = 5, sourcebook = 6,
                                 sourcepage = 7;
    static constexpr std::size_t cells = 8;
    static constexpr std::string_view layoutName = "MedicalGearRow";
};

// Cost stands before bulk here, the reverse of CoreRow.
struct DrugRow {
    static constexpr std::size_t name = 0, cost = 1, bulk = 2, level = 3, sourcebook = 4, sourcepage = 5;
    static constexpr std::size_t cells = 6;
    static constexpr std::string_view layoutName = "DrugRow";
};

// Level stays at 3, as in CoreRow and DrugRow; the miscellaneous screen reads that one column for
// all three.
struct DescribedItemRow {
    static constexpr std::size_t name = 0, bulk = 1, cost = 2, level = 3, description = 4, sourcebook = 5,
                                 sourcepage = 6;
    static constexpr std::size_t cells = 7;
    static constexpr std::string_view layoutName = "DescribedItemRow";
};

}  // namespace quellarion::catalogue
