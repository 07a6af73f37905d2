/*
 * Checks how opening the augmentations screen turns the type column of its table into the options
 * of selector 0: a fixed heading, then each distinct type once, ordered by `compararTipos`. Tests
 * that need particular types swap in their own augmentations table before the scene is built,
 * since the options are derived from the table on opening. The last test checks the comparison on
 * its own.
 */
#include "fixture_scene.h"
#include "catalogue/layouts.h"
#include "fixture_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Texts = std::vector<std::string>;

// Keeps the other fixture tables and replaces only the augmentations, with one row per given type,
// all at level "1". An empty list gives a table without rows.
TableOverrides withTypes(const Texts& types) {
    TableOverrides tables = fixtures::fixtureTables();
    tables["augmentations"] =
        fixtures::fixtureTable("augmentations", catalogue::AugmentationRow::cells, catalogue::AugmentationRow::level,
                               Texts(types.size(), "1"), catalogue::AugmentationRow::type, types);
    return tables;
}

TEST(TypeOptions, AreTheHeadingThenTheDistinctTypesInSortedOrder) {
    FixtureScene f(withTypes({"Necrograft", "Biotech", "-", "Biotech", "biotech", "Biotech ", "Magitech"}));
    f.startUp();
    f.manager->abrirAumentos();
    const Texts& options = f.selector("canvasAumento", 0).options();
    // Seven rows give six distinct types, as only the exact repeat of "Biotech" is dropped, and
    // the heading makes seven options. This is an ASSERT because the lines below index into the
    // list.
    ASSERT_EQ(options.size(), 7U) << "letter case and blanks make separate options";
    EXPECT_EQ(options[0], "Type") << "the heading stays first although it sorts after \"Necrograft\"";
    EXPECT_EQ(options[1], "-");
    // The check starts after the heading and uses the controller's own comparison, because where
    // "biotech" and "Biotech " fall depends on the locale.
    EXPECT_TRUE(std::is_sorted(options.begin() + 1, options.end(),
                               [&f](const std::string& x, const std::string& y) {
                                   return f.manager->compararTipos(x, y) < 0;
                               }));
}

TEST(TypeOptions, ATableWithoutRowsLeavesOnlyTheHeading) {
    FixtureScene f(withTypes({}));
    f.startUp();
    f.manager->abrirAumentos();
    EXPECT_EQ(f.selector("canvasAumento", 0).options(), (Texts{"Type"}));
}

TEST(TypeOptions, ReopeningRefillsWithoutDuplicatesAndKeepsTheChoiceWithoutRunningAnything) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirAumentos();
    const Texts expected{"Type", "-", "Biotech", "Necrograft"};
    EXPECT_EQ(f.selector("canvasAumento", 0).options(), expected);
    // Index 3 is "Necrograft", which has one row in the fixture table, hence one card.
    f.choose("canvasAumento", 0, 3);
    ASSERT_EQ(f.cards("padreAumento").size(), 1U);
    f.manager->cerrarAumentos();
    f.scene.endFrame();

    // Refilling must leave index 3 in place without counting as a new choice, or the builder would
    // run and the card would come back.
    f.manager->abrirAumentos();
    f.scene.endFrame();
    EXPECT_EQ(f.selector("canvasAumento", 0).options(), expected);
    EXPECT_EQ(f.selector("canvasAumento", 0).selectedIndex(), 3);
    EXPECT_TRUE(f.cards("padreAumento").empty()) << "no value-changed notification ran the builder";
    EXPECT_EQ(f.selector("canvasAumento", 1).options().size(), 21U) << "the level selector is not touched";
}

// Without the host the controller orders texts by the standard library's locale (the
// recording platform's fallback); the host's own order is tested with the host.
TEST(CompareTypes, GivesASignedOrderAndZeroForTwoEmptyTexts) {
    FixtureScene f;
    const GameManager& manager = *f.manager;
    EXPECT_EQ(manager.compararTipos("", ""), 0);
    // Only the sign is checked, as the size of a comparison result carries no meaning.
    EXPECT_LT(manager.compararTipos("-", "Biotech"), 0);
    EXPECT_GT(manager.compararTipos("Necrograft", "Magitech"), 0);
    EXPECT_EQ(manager.compararTipos("Cybernetic", "Cybernetic"), 0);
}

}  // namespace
}  // namespace quellarion::browser
