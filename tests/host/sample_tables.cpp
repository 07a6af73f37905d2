/*
 * Fills every table of the catalogue registry with made-up rows that come out the same on each
 * run, since a cell depends only on its column's generator and its row number. Small factories
 * return such generators, a layout name selects an ordered list of them, and makeTable calls them
 * cell by cell. The finished texts go into one program-long store, because the rows hold only
 * views. sampleTables ties this together and remembers its result per row cap.
 */
#include "sample_tables.h"

#include "catalogue/registry.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quellarion::hosttest {

namespace {

using Words = std::vector<const char*>;
using Column = std::function<std::string(std::size_t row)>;

// Cells view their texts, so the texts live as long as the program.
std::string_view keep(std::string text) {
    // A deque leaves its existing elements in place when it grows at the end, so views handed out
    // earlier stay valid. A vector would move its strings on growth and leave those views
    // dangling.
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back();
}

// Steps through the words by stride and wraps at the end, so the list must not be empty. A stride
// sharing no factor with the word count still reaches every word: five words with stride 3 come in
// the order 0, 3, 1, 4, 2.
Column pick(Words words, std::size_t stride = 1) {
    return [words = std::move(words), stride](std::size_t row) { return std::string(words[(row * stride) % words.size()]); };
}

// Gives each row its own name as long as the stems differ, by raising the model number after each
// pass through them. With ten stems, row 3 ends in "model 1" and row 13 has the same stem with
// "model 2".
Column named(Words stems) {
    return [stems = std::move(stems)](std::size_t row) {
        return std::string(stems[row % stems.size()]) + " - model " + std::to_string(row / stems.size() + 1);
    };
}

// Cycles from 1 to top, which must not be zero: with 20, row 19 gives "20" and row 20 gives "1"
// again.
Column levels(std::size_t top = 20) {
    return [top](std::size_t row) { return std::to_string(1 + row % top); };
}

// A price with thousands grouped by commas, as the catalogue writes most of them.
Column costs() {
    return [](std::size_t row) {
        std::string digits = std::to_string(150 + row * 1375);
        // Works from the right, so an inserted comma never shifts a position still to come. The
        // index is signed because it can step below zero: "1525" gets its comma at 1, then -2 ends
        // the loop. "150" starts at 0 and gets none.
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
            digits.insert(static_cast<std::size_t>(at), ",");
        }
        return digits;
    };
}

// Runs from p.40 to p.199, then starts over at row 160.
Column pages() {
    return [](std::size_t row) { return "p." + std::to_string(40 + row % 160); };
}

// These lists serve several layouts; pick takes its words by value, so each column owns a copy.
const Words kBooks{"arm", "crb", "pw", "aa"};
const Words kBulk{"L", "1", "2", "-"};
const Words kNotes{"-", "Adds a +1 bonus to saving throws against poisons and diseases.",
                   "Sheds dim light in a 20-foot radius while held.", "Once per day, reroll one failed skill check.",
                   "Restores 1d8 hit points when activated as a move action."};

// The position in each list is the cell's position in the row, so the order matters, and a list
// needs at least as many columns as the registry entry has cells.
std::vector<Column> columnsOf(std::string_view layout) {
    if (layout == "WeaponRow") {
        return {named({"Pulse blade", "Arc hammer", "Void glaive", "Ion pistol", "Ember rifle", "Frost cannon",
                       "Shard bow", "Static whip", "Nova launcher", "Rail carbine"}),
                pick(kBulk), pick({"20 charges", "-", "40 charges", "6 rounds"}),
                pick({"Plasma", "Laser", "Cryo", "Shock", "Flame", "Sonic", "Projectile", "Uncategorized"}), costs(),
                pick({"burn 1d6", "staggered", "wound", "-", "knockdown"}), pick({"1d8", "2d6", "3d10", "5d8", "1d4"}),
                pick({"E & F", "P", "S", "C", "B & So"}), levels(), pick({"30", "60", "-", "120"}), pick(kBooks),
                pages(), pick({"powered (capacity 20, usage 1), reach", "analog, operative", "-", "unwieldy, line"}),
                pick({"Advanced Melee", "Small Arms", "Heavy", "Longarms", "Sniper"}), pick({"1", "2", "-", "4"}),
                pick({"onehanded", "twohanded"})};
    }
    if (layout == "FusionRow") {
        return {named({"Seal of frost", "Seal of flame", "Seal of the void", "Seal of storms"}), pick({"-"}),
                pick(kNotes), levels(10), pick(kBooks), pages()};
    }
    if (layout == "ArmorRow") {
        return {named({"Ceramic plate", "Flight suit", "Hard shell", "Quilted mesh"}), pick({"0", "-1", "-2", "-4"}),
                pick(kBulk), costs(), levels(26), levels(28), levels(), pick({"5", "3", "8", "2"}), pick(kBooks),
                pages(), pick({"-", "Archaic"}), pick({"0", "-5", "-10"}), pick({"Light", "Heavy"}),
                pick({"1", "2", "3 + 2*", "4"})};
    }
    if (layout == "ArmorUpgradeRow") {
        return {named({"Jump jets", "Thermal capacitor", "Holographic clone", "Spell reflector"}),
                pick({"Any", "Light", "Heavy", "Light, Heavy"}), pick(kBulk), costs(), levels(), pick({"1", "2"}),
                pick(kBooks), pages()};
    }
    if (layout == "CoreRow") {
        return {named({"Field kit", "Data crystal", "Tonic", "Serum"}), pick(kBulk), costs(), levels(), pick(kBooks),
                pages()};
    }
    if (layout == "AddOnRow") {
        return {named({"Firewall", "Alarm", "Self-charging", "Range extender"}),
                pick({"10% of the computer's price", "150", "varies", "2,500"}), pick(kBooks), pages()};
    }
    if (layout == "AugmentationRow") {
        // The last column's stride of 3 makes neighbouring rows jump about the list: Necrograft,
        // Magitech, Cybernetic, "-", Biotech. As names and types both repeat every five rows, a
        // stem keeps its type throughout.
        return {named({"Gill sheath", "Dermal plating", "Synaptic booster", "Optic array", "Bone lattice"}), costs(),
                levels(), pick(kBooks), pages(), pick({"-", "Relic", "-"}),
                pick({"Lungs", "Skin", "Brain", "Eyes", "Spinal column", "Heart", "Arm"}),
                pick({"Necrograft", "Cybernetic", "Biotech", "Magitech", "-"}, 3)};
    }
    if (layout == "MagicItemRow") {
        return {named({"Ring of warding", "Cloak of echoes", "Amulet of tides", "Wand of sparks"}), pick(kBulk),
                costs(), levels(), pick(kBooks), pages(), pick(kNotes), pick({"-", "Worn", "Weapon", "Armor"})};
    }
    if (layout == "TechItemRow") {
        return {named({"Zipstick", "Grav harness", "Holo projector", "Motion tracker"}), pick(kBulk),
                pick({"20", "-", "40"}), pick({"-", "10"}), pick({"-", "1/hour"}), costs(), pick({"1", "2", "-"}),
                pick({"-", "20 ft.", "touch"}), levels(), pick(kBooks), pages(), pick({"-", "Relic"}),
                pick({"1", "-", "2"})};
    }
    if (layout == "MedicalGearRow") {
        return {named({"Medpatch", "Trauma kit", "Field surgery unit"}), pick(kBulk), pick({"1", "20", "-"}),
                pick({"1", "2", "-"}), costs(), levels(), pick(kBooks), pages()};
    }
    if (layout == "DrugRow") {
        return {named({"Analgesic", "Combat stim", "Venom extract"}), costs(), pick(kBulk), levels(), pick(kBooks),
                pages()};
    }
    // Any layout name not matched above gets these seven columns.
    return {named({"Field ration", "Grooming kit", "Sleeping bag", "Glow lamp"}), pick(kBulk), costs(), levels(),
            pick(kNotes), pick(kBooks), pages()};
}

catalogue::ItemTable makeTable(const catalogue::TableEntry& entry, std::size_t cap) {
    const std::vector<Column> columns = columnsOf(entry.layout);
    catalogue::ItemTable table;
    // The cap only shortens: a table registered with fewer rows keeps its own count, and a cap of
    // 0 leaves every table empty.
    const std::size_t rows = std::min(entry.rows, cap);
    for (std::size_t r = 0; r < rows; ++r) {
        catalogue::ItemRow row;
        for (std::size_t c = 0; c < entry.cells; ++c) {
            // The checked at() throws when a layout supplies fewer columns than the entry has
            // cells, instead of reading past the end; surplus columns are ignored.
            row.push_back(keep(columns.at(c)(r)));
        }
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace

browser::TableOverrides sampleTables(std::size_t cap) {
    // Made once per cap; every opening of a screen then copies the rows, as the literal tables do.
    static std::map<std::size_t, browser::TableOverrides> made;
    // Besides saving work, this keeps the text store from growing on repeated calls, as keep never
    // releases anything.
    if (const auto found = made.find(cap); found != made.end()) {
        return found->second;
    }
    browser::TableOverrides tables;
    for (const catalogue::TableEntry& entry : catalogue::tableRegistry()) {
        tables[std::string(entry.field)] = makeTable(entry, cap);
    }
    // The map takes a copy, so the local tables can still be returned.
    made.emplace(cap, tables);
    return tables;
}

}  // namespace quellarion::hosttest
