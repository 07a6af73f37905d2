/*
 * Supplies the table of personal items: 18 rows from the crb book followed by 38 from the arm
 * book, fixed at compile time and passed to buildTable as one list. The cells run name, bulk,
 * cost, level, description, book and page, with "-" where an item has no value. The two blocks
 * write names differently, "Clothing (Courtly)" in the first and "Clothing - camouflage" in the
 * second, so a lookup must use the exact stored text. The row numbers given in the comment on the
 * rows count from zero.
 */
#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Personal items: the crb block, then the arm block, each in name order. Names are kept as
// stored, the nested parentheses of row 11 and the spelling of row 19 included.
constexpr LiteralRows<DescribedItemRow, 56> rows{{
    {"Candle (Plain)", "-", "1", "1", "1 hour of dim light in a 5-foot radius, then it is spent.", "crb", "p.230"},
    {"Candle (Scented)", "-", "2", "1", "1 hour of dim light in a 5-foot radius, then it is spent.", "crb", "p.230"},
    {"Card Deck (Standard)", "L", "1", "1", "-", "crb", "p.230"},
    {"Climbing Kit (Basic)", "1", "20", "1", "+2 to athletics checks made to climb", "crb", "p.230"},
    {"Climbing Kit (Deluxe)", "1", "150", "1", "+4 to athletics checks made to climb or to rappel", "crb", "p.230"},
    {"Clothing (Cold Weather)", "1", "40", "1", "keeps the wearer warm in arctic weather", "crb", "p.230"},
    {"Clothing (Courtly)", "L", "100", "1", "+1 to diplomacy checks made at formal gatherings", "crb", "p.230"},
    {"Clothing (Everyday)", "L", "5", "1", "simple sturdy garment", "crb", "p.230"},
    {"Clothing (Hot Weather)", "L", "40", "1", "keeps the wearer cool in desert heat", "crb", "p.230"},
    {"Clothing (Jumpsuit)", "L", "10", "1", "-", "crb", "p.230"},
    {"Clothing (Performer)", "L", "60", "1", "-", "crb", "p.230"},
    {"Clothing (Profession (Fxprofession))", "L", "25", "1", "-", "crb", "p.230"},
    {"Nomad's Bundle", "L", "80", "1", "+2 to survival checks made to find shelter or forage in the wilds; also carries food and water for one person for three days", "crb", "p.230"},
    {"Pocket Mirror", "L", "3", "1", "-", "crb", "p.231"},
    {"Sewing Kit", "L", "8", "1", "-", "crb", "p.231"},
    {"Tea Set (Travel)", "L", "30", "1", "-", "crb", "p.231"},
    {"Tent (Mass Produced)", "1", "2", "1", "-", "crb", "p.231"},
    {"Tent (Shelter Dome)", "1", "45", "1", "-", "crb", "p.231"},
    {"Air purifier - personal", "-", "120", "1", "-", "arm", "p.129"},
    {"Alter - portable", "1", "250", "1", "-", "arm", "p.129"},
    {"Backpack frame", "1", "15", "1", "-", "arm", "p.129"},
    {"Bedroll - inflatable", "1", "12", "1", "-", "arm", "p.129"},
    {"Canteen - self-chilling", "L", "35", "1", "-", "arm", "p.129"},
    {"Chain (10 ft.)", "1", "18", "1", "-", "arm", "p.129"},
    {"Climbing harness", "L", "25", "1", "-", "arm", "p.129"},
    {"Clothing - camouflage", "L", "30", "1", "-", "arm", "p.129"},
    {"Clothing - ceremonial", "L", "75", "1", "-", "arm", "p.129"},
    {"Clothing - insulated", "L", "55", "1", "-", "arm", "p.129"},
    {"Clothing - reconfigurable", "L", "Varies", "2", "-", "arm", "p.129"},
    {"Clothing uniform", "L", "20", "1", "-", "arm", "p.129"},
    {"Cookset - folding", "L", "14", "1", "-", "arm", "p.129"},
    {"Culinary synthesizer - mk 1", "2", "300", "1", "-", "arm", "p.129"},
    {"Culinary synthesizer - mk 2", "2", "1,200", "3", "-", "arm", "p.129"},
    {"Culinary synthesizer - mk 3", "2", "2,500", "5", "-", "arm", "p.129"},
    {"Dice set", "-", "1", "1", "-", "arm", "p.129"},
    {"Field desk", "2", "90", "1", "-", "arm", "p.129"},
    {"Grooming kit", "L", "9", "1", "-", "arm", "p.129"},
    {"Hammock - tensile", "1", "22", "1", "-", "arm", "p.129"},
    {"Journal - waterproof", "-", "6", "1", "-", "arm", "p.129"},
    {"Lantern - folding", "L", "16", "1", "-", "arm", "p.129"},
    {"Map case", "-", "4", "1", "-", "arm", "p.129"},
    {"Meditation mat", "L", "11", "1", "-", "arm", "p.129"},
    {"Musical instrument - common", "L", "50", "1", "-", "arm", "p.129"},
    {"Musical instrument - masterwork woodwind", "L", "500", "1", "-", "arm", "p.129"},
    {"Pet carrier", "1", "40", "1", "-", "arm", "p.129"},
    {"Pillow - memory foam", "L", "7", "1", "-", "arm", "p.129"},
    {"Prayer beads", "-", "2", "1", "-", "arm", "p.129"},
    {"Rope (10 ft.)", "L", "1", "1", "-", "arm", "p.129"},
    {"Rope (50 ft.)", "1", "5", "1", "-", "arm", "p.129"},
    {"Sleeping bag - thermal", "1", "65", "2", "-", "arm", "p.129"},
    {"Tarp - camouflage", "L", "10", "1", "-", "arm", "p.129"},
    {"Toiletry kit", "-", "3", "1", "-", "arm", "p.129"},
    {"Umbrella - collapsible", "L", "8", "1", "-", "arm", "p.129"},
    {"Water still - mk 1", "L", "40", "1", "-", "arm", "p.129"},
    {"Water still - mk 2", "L", "150", "2", "-", "arm", "p.129"},
    {"Water still - mk 3", "L", "480", "5", "-", "arm", "p.129"},
}};
// The row count in the type has to move with the list. A row added without raising 56 does not
// fit, while a row removed without lowering it leaves an unwritten row at the end, which is the
// case this check is there to stop. It also makes "-" necessary for absent values: the arm rows
// have no descriptions, yet each still writes that cell so that the book and page stay in their
// places.
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

// Cost is not numeric in every row. Most are plain digits, but two of the culinary synthesizers
// use a thousands comma, as in "1,200", and the reconfigurable clothing has "Varies". A reader
// that turns costs into numbers needs a path for each of these forms.
ItemTable personalItemsTable() { return buildTable<DescribedItemRow>(rows); }

}  // namespace quellarion::catalogue
