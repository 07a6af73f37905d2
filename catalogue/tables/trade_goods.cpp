/*
 * Keeps the trade goods as compile-time CoreRow literals and builds their ItemTable on request.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Trade goods in level order; fine art has no fixed bulk or price.
constexpr LiteralRows<CoreRow, 9> rows{{
    {"Textile Bolt", "1", "5", "1", "crb", "p.232"},
    {"Grain (1 Bulk)", "1", "1", "1", "crb", "p.232"},
    {"Fine Art", "varies", "varies", "1", "crb", "p.232"},
    {"Gem (Polished Stone)", "-", "100", "2", "crb", "p.232"},
    {"Rare Spices (1 Bulk)", "1", "250", "2", "crb", "p.232"},
    {"Alloy Ingot", "L", "500", "4", "crb", "p.232"},
    {"Gem (Cut Sapphire)", "-", "1000", "5", "crb", "p.232"},
    {"Exotic Pelt", "L", "2500", "7", "crb", "p.232"},
    {"Gem (Grand Jewel)", "-", "10000", "10", "crb", "p.232"},
}};
// Bulk and price must stay text, because "varies", "L" and the dash share those columns with plain
// numbers. Goods of equal level are not sorted by name: Textile Bolt precedes Grain and Fine Art.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable tradeGoodsTable() { return buildTable<CoreRow>(rows); }

}  // namespace quellarion::catalogue
