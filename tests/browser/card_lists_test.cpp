/*
 * Checks how the catalogue screens turn table rows into cards, on small fixture tables of four
 * rows unless a test replaces one. A test starts a FixtureScene, opens a screen through a
 * GameManager method, chooses in selector 0 (category or type) or selector 1 (level), and reads
 * the card list back. The choose() helper also ends the frame; a test that calls a select or close
 * method directly must do so itself before cleared cards are gone. The parameterized tests run for
 * each entry of kBuilders, and the rest cover the category mapping, cell heights, clearing and the
 * row filters.
 */
#include "catalogue/layouts.h"
#include "fixture_scene.h"
#include "fixture_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;
using Op = void (GameManager::*)();
using Texts = std::vector<std::string>;

// One builder as its screen shows it: the category that picks it, the table it then
// shows, the labels of the card of fixture row 0 (cell k reads "v<k>", the level "1"),
// and its list geometry.
struct Builder {
    const char* name;
    Op open;
    const char* panel;
    const char* container;
    // The option index in selector 0 that runs this builder; index 0 is the heading, which builds
    // nothing.
    int category;
    const char* table;
    Texts labels;
    // The height one card adds to the list, its cell and the gap of 10 together.
    int cardStep;
    // Empty for a builder that leaves the grid's height alone; the tests then expect the fixture's
    // 100.
    std::optional<float> cellHeight;
    // A card's name is this prefix and its number from 0. Two builders of one screen share the
    // prefix, so one clear removes the cards of both.
    const char* prefix;
};

// Labels stand in card order, which is not cell order: crearArmas puts cells 10 and 11, joined,
// after cell 15. A fusion seal is shown with the weapon card's labels, and those it has no cell
// for read " - ".
const Builder kBuilders[] = {
    {"crearArmas", &GameManager::abrirWeapon, "canvasWeapons", "padreWeapon", 7, "smallArms",
     {"smallArms 0", "c1: v1", "c2: v2", "c3: v3", "c4: v4", "c5: v5", "c6: v6", "c7: v7", "c8: 1", "c9: v9",
      "c10: v12", "c11: v13", "c12: v14", "c13: v15", "c14: v10 - v11"},
     1510, std::nullopt, "Arma"},
    {"crearArmaFusion", &GameManager::abrirWeapon, "canvasWeapons", "padreWeapon", 13, "fusionSeals",
     {"fusionSeals 0", "c1: v1", "c2:  - ", "c3:  - ", "c4:  - ", "c5:  - ", "c6:  - ", "c7:  - ", "c8: 1",
      "c9:  - ", "c10:  - ", "c11:  - ", "c12:  - ", "c13:  - ", "c14: v4 - v5"},
     1510, std::nullopt, "Arma"},
    {"crearArmor", &GameManager::abrirArmor, "canvasArmor", "padreArmor", 1, "heavyArmor",
     {"heavyArmor 0", "c1: v1", "c2: v2", "c3: v3", "c4: v4", "c5: v5", "c6: 1", "c7: v7", "c8: v10", "c9: v11",
      "c10: v12", "c11: v13", "c12: v8 - v9"},
     1310, 1300.0F, "Armor"},
    {"crearArmorUpdate", &GameManager::abrirArmor, "canvasArmor", "padreArmor", 3, "armorUpgrades",
     {"armorUpgrades 0", "c1: v1", "c2: v2", "c3: v3", "c4: 1", "c5: v5", "c6: v6 - v7"}, 710, 700.0F, "Armor"},
    {"crearComputer", &GameManager::abrirComputer, "canvasComputer", "padreComputer", 1, "computers",
     {"computers 0", "c1: v1", "c2: v2", "c3: 1", "c4: v4 - v5"}, 510, 500.0F, "Computer"},
    {"crearComputerVarios", &GameManager::abrirComputer, "canvasComputer", "padreComputer", 4,
     "computerCountermeasures", {"computerCountermeasures 0", "c1: 1", "c2: v2 - v3"}, 310, 300.0F, "Computer"},
    {"crearVarios1", &GameManager::abrirVarios, "canvasVarios", "padreVarios", 3, "personalItems",
     {"personalItems 0", "c1: v1", "c2: v2", "c3: 1", "c4: v4", "c5: v5 - v6"}, 610, 600.0F, "Varios"},
    {"crearVarios2", &GameManager::abrirVarios, "canvasVarios", "padreVarios", 2, "drugsAndPoisons",
     {"drugsAndPoisons 0", "c1: v1", "c2: v2", "c3: 1", "c4: v4 - v5"}, 510, 500.0F, "Varios"},
    {"crearMagic1", &GameManager::abrirMagic, "canvasMagic", "padreMagic", 1, "magicItems",
     {"magicItems 0", "c1: v1", "c2: v2", "c3: 1", "c4: v6", "c5: v7", "c6: v4 - v5"}, 710, 700.0F, "Magic"},
    {"crearMagic2", &GameManager::abrirMagic, "canvasMagic", "padreMagic", 3, "spellAmpoules",
     {"spellAmpoules 0", "c1: v1", "c2: v2", "c3: 1", "c4: v4 - v5"}, 510, 500.0F, "Magic"},
    {"crearMedicalHibri1", &GameManager::abrirMedical, "canvasMedicalHibri", "padreMedicalHibri", 1, "medicalGear",
     {"medicalGear 0", "Bulk: v1", "Charge Capacity: v2", "Charge Usage: v3", "Cost: v4", "Level: 1",
      "c6: v6 - v7"},
     710, 700.0F, "MedicalHibri"},
    {"crearMedicalHibri2", &GameManager::abrirMedical, "canvasMedicalHibri", "padreMedicalHibri", 2, "hybridItems",
     {"hybridItems 0", "Bulk: v1", "Cost: v2", "Level: 1", "c4: v4 - v5"}, 510, 500.0F, "MedicalHibri"},
};

// Each test gets a fresh scene with the builder's screen open and no category chosen yet.
class CardBuilders : public testing::TestWithParam<Builder> {
protected:
    FixtureScene f{fixtures::fixtureTables()};

    void SetUp() override {
        f.startUp();
        (f.manager.get()->*GetParam().open)();
    }
};

TEST_P(CardBuilders, WriteTheirLabelPlanAndSizeTheList) {
    const Builder& b = GetParam();
    f.choose(b.panel, 0, b.category);
    const auto cards = f.cards(b.container);
    // An assertion and not an expectation, because cards[0] and cards[3] are read below.
    ASSERT_EQ(cards.size(), 4U) << "the level heading lets every row pass";
    EXPECT_EQ(f.cardNames(b.container), (Texts{std::string(b.prefix) + "0", std::string(b.prefix) + "1",
                                               std::string(b.prefix) + "2", std::string(b.prefix) + "3"}));
    EXPECT_EQ(FixtureScene::labelTexts(*cards[0]), b.labels);
    EXPECT_EQ(FixtureScene::labelTexts(*cards[3])[0], std::string(b.table) + " 3") << "stored order";
    // The gap after the last card is taken off: with a step of 1510, four cards make 4 * 1510 - 10
    // = 6030.
    EXPECT_EQ(f.listHeight(b.container), static_cast<float>(4 * b.cardStep - 10));
    EXPECT_EQ(f.cellHeight(b.container), b.cellHeight.value_or(100.0F)) << "only builders with a cell height set it";
    EXPECT_EQ(cards[0]->local.scale, (scene::Vec2{1.0F, 1.0F}));
}

TEST_P(CardBuilders, FilterByLevelAndMakeNoCardWhenNoRowPasses) {
    const Builder& b = GetParam();
    // The one builder in kBuilders that ignores the level selector, so it keeps its 4 cards
    // wherever the others filter.
    const bool addOn = std::string(b.name) == "crearComputerVarios";
    // The category is still at its heading, so this choice builds nothing; the next one builds
    // with level 1 already set.
    f.choose(b.panel, 1, 1);
    f.choose(b.panel, 0, b.category);
    EXPECT_EQ(f.cards(b.container).size(), addOn ? 4U : 2U) << "level 1 is rows 0 and 2; add-ons have no level";
    if (!addOn) {
        EXPECT_EQ(FixtureScene::labelTexts(*f.cards(b.container)[1])[0], std::string(b.table) + " 2");
        EXPECT_EQ(f.cardNames(b.container)[1], std::string(b.prefix) + "1") << "numbers count cards, not rows";
    }
    // No fixture row has level 20, so a filtering builder runs and finds nothing.
    f.choose(b.panel, 1, 20);
    EXPECT_EQ(f.cards(b.container).size(), addOn ? 4U : 0U);
    // The same formula holds with no cards: 0 * step - 10 = -10. The add-ons keep 4 * 310 - 10 =
    // 1230.
    EXPECT_EQ(f.listHeight(b.container), addOn ? 4.0F * 310 - 10 : -10.0F);
}

// GoogleTest wants these suffixes unique and made of letters, digits and underscores, so a new
// builder's name must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryScreen, CardBuilders, testing::ValuesIn(kBuilders),
                         [](const testing::TestParamInfo<Builder>& param) { return std::string(param.param.name); });

struct Mapping {
    Op open;
    const char* panel;
    const char* container;
    std::vector<const char*> tables;  // by category index from 1; nullptr where nothing is built
};

// The closing nullptr stands for the index after the last category: weapons have tables at 1 to 13
// and nothing at 14.
const Mapping kMappings[] = {
    {&GameManager::abrirWeapon,
     "canvasWeapons",
     "padreWeapon",
     {"advMeleeWeapons", "ammu", "basicMeleeWeapons", "granadas", "heavyWeapons", "longArms", "smallArms",
      "sniperWeapons", "solarianWeaponCrystal", "specialAmmunition", "specialWeapons", "weaponsAccessories",
      "fusionSeals", nullptr}},
    {&GameManager::abrirArmor, "canvasArmor", "padreArmor", {"heavyArmor", "lightArmor", "armorUpgrades", nullptr}},
    {&GameManager::abrirComputer,
     "canvasComputer",
     "padreComputer",
     {"computers", "computerModules", "computerUpgrade", "computerCountermeasures", nullptr}},
    {&GameManager::abrirVarios,
     "canvasVarios",
     "padreVarios",
     {"foodAndDrinks", "drugsAndPoisons", "personalItems", "healingSerum", "tradeGoods", nullptr}},
    {&GameManager::abrirMagic, "canvasMagic", "padreMagic", {"magicItems", "spellGems", "spellAmpoules", nullptr}},
    {&GameManager::abrirMedical, "canvasMedicalHibri", "padreMedicalHibri", {"medicalGear", "hybridItems", nullptr}},
};

TEST(SelectOperations, MapEachCategoryToItsTableAndBuildNothingForTheHeadingOrBeyond) {
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.panel);
        FixtureScene f(fixtures::fixtureTables());
        f.startUp();
        (f.manager.get()->*m.open)();
        for (std::size_t i = 0; i < m.tables.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            // Category 1 is built again before each index, so an index that builds nothing has 4
            // cards to clear and a known height to keep.
            f.choose(m.panel, 0, 1);
            const float lastHeight = f.listHeight(m.container);
            f.choose(m.panel, 0, index);
            const auto cards = f.cards(m.container);
            if (m.tables[i] == nullptr) {
                EXPECT_TRUE(cards.empty()) << "index " << index;
                EXPECT_EQ(f.listHeight(m.container), lastHeight) << "the list keeps its last size";
            } else {
                ASSERT_EQ(cards.size(), 4U) << "index " << index;
                EXPECT_EQ(FixtureScene::labelTexts(*cards[0])[0], std::string(m.tables[i]) + " 0");
            }
        }
        f.choose(m.panel, 0, 1);
        f.choose(m.panel, 0, 0);
        EXPECT_TRUE(f.cards(m.container).empty()) << "the heading clears the list";
        // A build that found no row would leave -10, so another height shows that the heading ran
        // no build at all.
        EXPECT_NE(f.listHeight(m.container), -10.0F);
    }
}

// Categories 1 and 3 fill the same container with different kinds of card, so each build has to
// set the height again; going back to 1 shows the change in both directions.
TEST(CellHeights, FollowTheKindOfCardBuiltLast) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirArmor();
    f.choose("canvasArmor", 0, 1);
    EXPECT_EQ(f.cellHeight("padreArmor"), 1300.0F);
    f.choose("canvasArmor", 0, 3);
    EXPECT_EQ(f.cellHeight("padreArmor"), 700.0F);
    EXPECT_EQ(f.objects.at("padreArmor")->grid()->cellSize.x, 1000.0F) << "the width is kept";
    f.choose("canvasArmor", 0, 0);
    EXPECT_EQ(f.cellHeight("padreArmor"), 700.0F) << "a select that builds nothing keeps it";
    f.choose("canvasArmor", 0, 1);
    EXPECT_EQ(f.cellHeight("padreArmor"), 1300.0F);
}

TEST(ClearOperation, TriesAll300NamesAndLeavesMarkedCardsUntilTheEndOfTheFrame) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 0, 1);
    ASSERT_EQ(f.cards("padreWeapon").size(), 4U);
    // The clear finds cards by name across the scene and not just in the container, so a root can
    // stand in for a card. Its names run from 0 to 299, which puts the first root on the last name
    // and the second one past it.
    const scene::Object& stray = f.scene.createRoot("Arma299");
    const scene::Object& beyond = f.scene.createRoot("Arma300");

    f.manager->seleccionarArmas();  // the same selection, without ending the frame
    EXPECT_TRUE(stray.markedForDestruction()) << "any shown object of a card name goes";
    EXPECT_FALSE(beyond.markedForDestruction());
    const auto cards = f.cards("padreWeapon");
    // The 4 marked cards come first and the 4 new ones follow, so cards[4] is the new Arma0 beside
    // a marked object of the same name.
    ASSERT_EQ(cards.size(), 8U) << "the new cards stand beside the marked ones";
    EXPECT_TRUE(cards[0]->markedForDestruction());
    EXPECT_FALSE(cards[4]->markedForDestruction());
    EXPECT_EQ(cards[4]->name(), "Arma0");
    f.scene.endFrame();
    EXPECT_EQ(f.cardNames("padreWeapon"), (Texts{"Arma0", "Arma1", "Arma2", "Arma3"}));
    EXPECT_EQ(f.scene.findByName("Arma299"), nullptr);
    EXPECT_EQ(f.scene.findByName("Arma300"), &beyond);
}

// A list longer than the 300 names a clear always tries loses its further cards too, so
// however often it is chosen the list holds one card per row, each name once.
TEST(ClearOperation, ClearsListsOfMoreThan300CardsWhole) {
    // 301 is the first length past the 300 fixed names, and 1000 lies well beyond it.
    for (const std::size_t rows : {301U, 1000U}) {
        SCOPED_TRACE(rows);
        TableOverrides tables = fixtures::fixtureTables();
        // One level cell is given per row, which sets the table's length; the other tables keep
        // their 4 rows.
        tables["advMeleeWeapons"] = fixtures::fixtureTable("advMeleeWeapons", catalogue::WeaponRow::cells,
                                                           catalogue::WeaponRow::level, Texts(rows, "1"));
        FixtureScene f(tables);
        f.startUp();
        f.manager->abrirWeapon();
        // The first choice has no cards to clear. From the second on, a card that the clear missed
        // would show as a longer list or a repeated name.
        for (int choice = 0; choice < 6; ++choice) {
            f.choose("canvasWeapons", 0, 1);
            const Texts names = f.cardNames("padreWeapon");
            ASSERT_EQ(names.size(), rows) << "choice " << choice;
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), rows);
            EXPECT_EQ(names.back(), "Arma" + std::to_string(rows - 1));
            // The product is taken in int and then converted; for 1000 rows it is 1509990, which a
            // float holds exactly.
            EXPECT_EQ(f.listHeight("padreWeapon"), static_cast<float>(static_cast<int>(rows) * 1510 - 10));
        }
        f.choose("canvasWeapons", 0, 2);
        EXPECT_EQ(f.cardNames("padreWeapon"), (Texts{"Arma0", "Arma1", "Arma2", "Arma3"})) << "a shorter list after it";
        f.choose("canvasWeapons", 0, 1);
        // Closing only marks the cards, so the frame has to end before the container is empty.
        f.manager->cerrarWeapon();
        f.scene.endFrame();
        EXPECT_TRUE(f.cards("padreWeapon").empty()) << "closing the screen clears it whole";
    }
}

TEST(ClearOperation, AScreenClearsOnlyCardsOfItsOwnPrefixAndChangesNothingWithoutCards) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirArmor();
    f.choose("canvasArmor", 0, 1);
    // "Armor0" shares the letters "Arm" with the weapon prefix but does not begin with "Arma", so
    // the clear that closing this screen runs must leave the armor cards alone.
    f.manager->abrirWeapon();
    f.manager->cerrarWeapon();
    f.scene.endFrame();
    EXPECT_EQ(f.cards("padreArmor").size(), 4U);
    EXPECT_EQ(f.listHeight("padreArmor"), 4 * 1310 - 10);
}

TEST(RowFilters, TheIndexFormComparesTheIndexAndTheOptionFormTheOptionText) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    // Option 1 now reads "2", so index and text disagree and the card count tells which of them a
    // filter uses. Two fixture rows have level "1" and one has level "2".
    for (const char* panel : {"canvasWeapons", "canvasComputer"}) {
        scene::Selector& level = f.selector(panel, 1);
        level.clearOptions();
        level.addOptions({"Level", "2"});
    }
    f.manager->abrirWeapon();
    f.manager->abrirComputer();
    f.choose("canvasWeapons", 1, 1);
    f.choose("canvasWeapons", 0, 1);
    EXPECT_EQ(f.cards("padreWeapon").size(), 2U) << "index 1 is level \"1\" whatever the option reads";
    f.choose("canvasComputer", 1, 1);
    f.choose("canvasComputer", 0, 1);
    EXPECT_EQ(f.cards("padreComputer").size(), 1U) << "option \"2\" is level \"2\"";

    // With no options left, index 0 is all a filter can go by. The weapon filter is content with
    // the number, while the computer filter needs the text even to recognise the heading.
    f.selector("canvasWeapons", 1).clearOptions();
    f.choose("canvasWeapons", 1, 0);
    EXPECT_EQ(f.cards("padreWeapon").size(), 4U) << "the index form needs no option at the heading";
    f.selector("canvasComputer", 1).clearOptions();
    EXPECT_ANY_THROW(f.choose("canvasComputer", 1, 0)) << "the option form reads an option that is not there";
}

TEST(AugmentationFilter, TestsTheTypeFirstAndReadsTheLevelOnlyForMatchingTypes) {
    FixtureScene f(fixtures::fixtureTables());
    f.startUp();
    f.manager->abrirAumentos();
    f.choose("canvasAumento", 0, 2);  // "Biotech" after "Type", "-"
    EXPECT_EQ(f.cards("padreAumento").size(), 2U);
    // Both selectors must match now, which leaves row 0.
    f.choose("canvasAumento", 1, 1);
    EXPECT_EQ(f.cards("padreAumento").size(), 1U) << "Biotech rows 0 and 3 have levels 1 and 45";
    // Under the type heading the level alone decides, so rows 0 and 2 pass whatever their types.
    f.choose("canvasAumento", 0, 0);
    EXPECT_EQ(f.cards("padreAumento").size(), 2U) << "the type heading with level 1";
    EXPECT_EQ(f.listHeight("padreAumento"), 2 * 710 - 10);

    scene::Selector& level = f.selector("canvasAumento", 1);
    // Reading a level option now throws, so the choices below show whether the filter got as far
    // as the level.
    level.clearOptions();
    // The fixture's types fill the indices up to 3, so the added option is number 4.
    f.selector("canvasAumento", 0).addOption("Magitech");  // an option no row has
    f.choose("canvasAumento", 0, 4);
    EXPECT_TRUE(f.cards("padreAumento").empty()) << "no type matched, so the missing level option was never read";
    EXPECT_EQ(f.listHeight("padreAumento"), -10.0F);
    // Biotech has matching rows, so the filter goes on to the level and reads the missing option.
    EXPECT_ANY_THROW(f.choose("canvasAumento", 0, 2));
}

}  // namespace
}  // namespace quellarion::browser
