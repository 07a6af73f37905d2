/*
 * Supplies the food and drink table from seven fixed rows, using the same row layout as the
 * personal items, so a change to DescribedItemRow touches both tables.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Food and drink in name order.
constexpr LiteralRows<DescribedItemRow, 7> rows{{
    {"Field Ration (Per Week)", "1", "1", "1", "-", "crb", "p.233"},
    {"Hot Drink (Cup)", "L", "1", "1", "-", "crb", "p.233"},
    {"Liquid Meal (Pouch)", "L", "1", "1", "counts as one meal", "crb", "p.233"},
    {"Meal (Common)", "L", "3", "1", "-", "crb", "p.233"},
    {"Meal (Fine)", "L", "10", "1", "-", "crb", "p.233"},
    {"Tea", "L", "1", "1", "-", "crb", "p.233"},
    {"Wine (Bottle)", "L", "5", "1", "-", "crb", "p.233"},
}};
// A missing description is written as "-", because a cell left out would move the book and page
// one place to the left.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable foodAndDrinksTable() { return buildTable<DescribedItemRow>(rows); }

}  // namespace quellarion::catalogue
