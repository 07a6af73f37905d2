/*
 * Supplies the table of drugs and poisons. The 52 rows are fixed at compile time, checked there
 * for completeness, and passed to buildTable in the order written when the table is asked for.
 * That order is sorted only within each run: "Sedative (Tier 4)" is followed by "Antiseptic (Tier
 * 1)", and names starting with "Drug (" or "Poison (" occur in both books. A search that relies on
 * one sorted list would therefore miss entries.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Drugs and poisons: the crb block in name order, then the arm block as two runs (the tiered
// series, then the drugs and poisons, whose costs carry commas). Cost stands before bulk here.
constexpr LiteralRows<DrugRow, 52> rows{{
    {"Analgesic (Tier 1)", "150", "-", "1", "crb", "p.232"},
    {"Analgesic (Tier 2)", "1100", "-", "5", "crb", "p.232"},
    {"Analgesic (Tier 3)", "9200", "-", "10", "crb", "p.232"},
    {"Analgesic (Tier 4)", "71000", "-", "15", "crb", "p.232"},
    {"Antitoxin (Tier 1)", "95", "-", "1", "crb", "p.232"},
    {"Antitoxin (Tier 2)", "850", "-", "4", "crb", "p.232"},
    {"Antitoxin (Tier 3)", "6400", "-", "9", "crb", "p.232"},
    {"Antitoxin (Tier 4)", "46000", "-", "14", "crb", "p.232"},
    {"Drug (Dreamleaf)", "175", "-", "1", "crb", "p.419"},
    {"Drug (Hush)", "110", "-", "1", "crb", "p.419"},
    {"Drug (Quickstep)", "430", "-", "3", "crb", "p.419"},
    {"Drug (Velvet Haze)", "2500", "-", "6", "crb", "p.419"},
    {"Poison (Black Lotus Extract)", "140000", "-", "20", "crb", "p.419"},
    {"Poison (Cinder Moss)", "1800", "-", "5", "crb", "p.419"},
    {"Poison (Grave Dust)", "650", "-", "3", "crb", "p.419"},
    {"Poison (Mireweed Sap)", "23500", "-", "13", "crb", "p.419"},
    {"Poison (Nightshade Oil)", "3700", "-", "7", "crb", "p.419"},
    {"Poison (Silent Kiss)", "12800", "-", "11", "crb", "p.419"},
    {"Poison (Wyvern Bile)", "58000", "-", "16", "crb", "p.419"},
    {"Sedative (Tier 1)", "120", "-", "1", "crb", "p.232"},
    {"Sedative (Tier 2)", "1300", "-", "6", "crb", "p.232"},
    {"Sedative (Tier 3)", "8700", "-", "11", "crb", "p.232"},
    {"Sedative (Tier 4)", "52000", "-", "16", "crb", "p.232"},
    {"Antiseptic (Tier 1)", "140", "-", "1", "arm", "p.133"},
    {"Antiseptic (Tier 2)", "980", "-", "4", "arm", "p.133"},
    {"Antiseptic (Tier 3)", "7800", "-", "9", "arm", "p.133"},
    {"Antiseptic (Tier 4)", "64000", "-", "14", "arm", "p.133"},
    {"Coagulant (Tier 1)", "260", "-", "2", "arm", "p.133"},
    {"Coagulant (Tier 2)", "2100", "-", "7", "arm", "p.133"},
    {"Coagulant (Tier 3)", "15500", "-", "12", "arm", "p.133"},
    {"Coagulant (Tier 4)", "98000", "-", "17", "arm", "p.133"},
    {"Restorative (Tier 1)", "380", "-", "3", "arm", "p.133"},
    {"Restorative (Tier 2)", "3100", "-", "8", "arm", "p.133"},
    {"Restorative (Tier 3)", "19800", "-", "12", "arm", "p.133"},
    {"Restorative (Tier 4)", "126000", "-", "18", "arm", "p.133"},
    {"Stimulant (Tier 1)", "210", "-", "1", "arm", "p.133"},
    {"Stimulant (Tier 2)", "1650", "-", "6", "arm", "p.133"},
    {"Stimulant (Tier 3)", "11200", "-", "10", "arm", "p.133"},
    {"Stimulant (Tier 4)", "83000", "-", "15", "arm", "p.133"},
    {"Drug (Bright Ember)", "200", "1", "1", "arm", "p.133"},
    {"Drug (Glasswing)", "1,250", "1", "4", "arm", "p.133"},
    {"Drug (Ironblood)", "4,000", "1", "8", "arm", "p.133"},
    {"Drug (Lullspark)", "650", "1", "2", "arm", "p.133"},
    {"Drug (Starveil)", "9,500", "1", "10", "arm", "p.133"},
    {"Drug (Wraithmilk)", "27,000", "1", "13", "arm", "p.133"},
    {"Poison (Ashen Whisper)", "5,600", "1", "9", "arm", "p.133"},
    {"Poison (Deathcap Resin)", "16,000", "1", "12", "arm", "p.133"},
    {"Poison (Fen Adder Venom)", "820", "1", "3", "arm", "p.133"},
    {"Poison (Hollowroot)", "42,000", "1", "14", "arm", "p.133"},
    {"Poison (Mindrot Spores)", "74,000", "1", "17", "arm", "p.133"},
    {"Poison (Shrike Venom)", "115,000", "1", "19", "arm", "p.133"},
    {"Poison (Strychnine)", "188,000", "1", "18", "arm", "p.133"},
}};
// The check runs at compile time and concerns whether cells are filled, not whether they hold the
// right thing. A CoreRow line has six cells too, but with bulk ahead of cost, so copying {"Serum
// Of Healing Mk 1", "L", "50", "1", ...} in here would give a cost of "L" and a bulk of "50" with
// every cell still written. The first 39 rows hold "-" for bulk and the last 13 hold "1", which
// makes a swapped pair easy to spot.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// Costs go to buildTable as written, so code that reads them as numbers has to accept both "15500"
// and "16,000".
ItemTable drugsAndPoisonsTable() { return buildTable<DrugRow>(rows); }

}  // namespace quellarion::catalogue
