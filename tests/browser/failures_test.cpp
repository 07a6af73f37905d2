/*
 * Breaks one piece of a working scene at a time, such as a reference, a selector, a template label
 * or a table name, and checks where the controller stops and what it leaves behind. The tests read
 * the order of the controller's steps from that leftover state: what was done before the throw
 * stays, and what comes later is untouched. A list height of 0 means that no build finished, while
 * -10 means that one finished with no cards. The later tests check that messages name the missing
 * piece and that wrong table names are refused at construction.
 */
#include "fixture_scene.h"
#include "fixture_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;

// Each operation stops at the first missing piece it meets and keeps what it had changed.
class Failures : public testing::Test {
protected:
    // Every test gets its own scene, so a piece removed in one test is present again in the next.
    FixtureScene f{fixtures::fixtureTables()};
    void SetUp() override { f.startUp(); }
};

// The two halves fix the opener's order: hide the menu, show the panel, then build the tables.
// Without the menu the panel stays hidden; without the panel the menu is already hidden. In both
// cases the table pointer is still null, because tables are built only when their screen opens.
TEST_F(Failures, AnOpenerWithoutTheMenuChangesNothingAndWithoutItsPanelOnlyHidesTheMenu) {
    f.manager->abrirMenu();
    // The reference is kept so that the second half can put the menu back and lack only the armor
    // panel.
    const scene::Ref menu = f.manager->canvasMenu;
    f.manager->canvasMenu = scene::Ref();
    EXPECT_ANY_THROW(f.manager->abrirArmor());
    EXPECT_FALSE(f.panel("canvasArmor")->ownFlag());
    EXPECT_EQ(f.manager->table("lightArmor"), nullptr);

    f.manager->canvasMenu = menu;
    f.manager->canvasArmor = scene::Ref();
    EXPECT_ANY_THROW(f.manager->abrirArmor());
    EXPECT_FALSE(f.panel("canvasMenu")->ownFlag());
    EXPECT_EQ(f.manager->table("lightArmor"), nullptr) << "the builder did not run";
}

// The closer clears the cards first and needs the menu before it hides its own panel, so the panel
// is left shown but empty.
TEST_F(Failures, ACloserWithoutTheMenuStopsAfterTheClear) {
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 0, 1);
    f.manager->canvasMenu = scene::Ref();
    EXPECT_ANY_THROW(f.manager->cerrarWeapon());
    // The frame is ended before the cards are counted, so that their removal has taken effect.
    f.scene.endFrame();
    EXPECT_TRUE(f.cards("padreWeapon").empty());
    EXPECT_TRUE(f.panel("canvasWeapons")->ownFlag());
}

TEST_F(Failures, ASelectOnAPanelWithoutSelectorsStopsAfterTheClear) {
    f.manager->abrirMagic();
    f.choose("canvasMagic", 0, 1);
    // The selectors are only hidden, not removed. That is enough, because the controller does not
    // find hidden ones.
    for (int k : {1, 2}) {
        f.panel("canvasMagic")->children().at(static_cast<std::size_t>(k))->setShown(false);
    }
    EXPECT_THROW(f.manager->seleccionarMagic(), scene::MissingPiece);
    f.scene.endFrame();
    EXPECT_TRUE(f.cards("padreMagic").empty());
    // Four cards of 700 with gaps of 10 give 2830, the size left by the build before the selectors
    // were hidden.
    EXPECT_EQ(f.listHeight("padreMagic"), 4 * 710 - 10) << "the size is not touched";
}

TEST_F(Failures, ASelectBeforeTheScreenOpenedMeetsNoTableAfterSettingTheCellHeight) {
    // The panel is swapped in by hand instead of through its opener, because the opener would
    // build the tables.
    f.manager->canvasMenu.get().setShown(false);
    f.panel("canvasVarios")->setShown(true);  // shown, but its tables were never built
    // Index 0 goes through without a table, so it stays outside the expected throw; index 1 is the
    // first to ask for one.
    f.selector("canvasVarios", 0).choose(0);
    EXPECT_THROW(
        {
            f.selector("canvasVarios", 0).choose(1);
        },
        scene::MissingPiece);
    // The cell height is already that of the chosen card kind, which shows that it is set before
    // the table is read.
    EXPECT_EQ(f.cellHeight("padreVarios"), 600.0F);
    EXPECT_TRUE(f.cards("padreVarios").empty());
    EXPECT_EQ(f.listHeight("padreVarios"), 0.0F);
}

// The template has three labels, so writing the fourth cell fails. By then the card is in the
// list, and its first three labels are filled.
TEST_F(Failures, ATemplateWithTooFewLabelsStopsOnTheFirstPassingCardAfterWritingWhatItCould) {
    scene::Object& small = f.scene.createTemplate("Small");
    for (const char* caption : {"name", "Bulk: ", "Capacity: "}) {
        small.addChild("Label").addLabel(caption);
    }
    f.manager->templateWeapon = small;
    f.manager->abrirWeapon();
    // The level is chosen before the category, so the only build that runs is the one expected to
    // throw.
    f.choose("canvasWeapons", 1, 2);  // level 2: only fixture row 1 passes
    EXPECT_THROW(f.choose("canvasWeapons", 0, 1), scene::MissingPiece);
    const auto cards = f.cards("padreWeapon");
    ASSERT_EQ(cards.size(), 1U) << "made, named and placed";
    // Cards are numbered by how many have passed the filter, not by row: row 1 becomes card 0.
    EXPECT_EQ(cards[0]->name(), "Arma0");
    EXPECT_EQ(FixtureScene::labelTexts(*cards[0]),
              (std::vector<std::string>{"advMeleeWeapons 1", "Bulk: v1", "Capacity: v2"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 0.0F) << "the size is not set";
}

// The container has to be checked before the template is copied, or the copy would be left in the
// scene without a parent.
TEST_F(Failures, AnUnsetListContainerStopsTheBuildBeforeACardIsCopied) {
    f.manager->abrirTecno();
    f.manager->padreTecno = scene::Ref();
    EXPECT_THROW(f.manager->crearTecno(), scene::MissingPiece);
    EXPECT_EQ(f.scene.findByName("Tecno0"), nullptr) << "no card is left at the top of the scene";
}

// Two ways of comparing levels meet an index past the last option. The technological items screen
// looks up the option's text and throws; the weapon screen compares the index itself as text and
// simply matches nothing.
TEST_F(Failures, AnOptionIndexWithoutAnOptionStopsTheOptionFormAtTheFirstRow) {
    f.manager->abrirTecno();
    // This build finishes with no cards and sets the height to -10, the value that must survive
    // the failed build below.
    f.choose("canvasTecno", 0, 5);
    EXPECT_EQ(f.cards("padreTecno").size(), 0U);
    EXPECT_THROW(f.choose("canvasTecno", 0, 21), std::out_of_range);
    EXPECT_TRUE(f.cards("padreTecno").empty());
    EXPECT_EQ(f.listHeight("padreTecno"), -10.0F) << "the last completed build's size stays";

    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 1, 21);
    f.choose("canvasWeapons", 0, 1);
    EXPECT_TRUE(f.cards("padreWeapon").empty()) << "the index form compares \"21\" and finds no row";
    EXPECT_EQ(f.listHeight("padreWeapon"), -10.0F);
}

TEST_F(Failures, TheTypeRefillStopsAfterTheTableIsStoredWhenThePanelHasNoSelector) {
    // This is a copy taken before the opener runs, so the last check would notice a refill that
    // had begun.
    const std::vector<std::string> laidOut = f.selector("canvasAumento", 0).options();
    f.panel("canvasAumento")->children().at(1)->setShown(false);
    f.panel("canvasAumento")->children().at(2)->setShown(false);
    EXPECT_THROW(f.manager->abrirAumentos(), scene::MissingPiece);
    EXPECT_NE(f.manager->table("augmentations"), nullptr);
    EXPECT_EQ(f.selector("canvasAumento", 0).options(), laidOut);
}

// Whatever is missing while a list is built, the stop names the screen and the missing piece.
TEST(FailureMessages, EveryStopWhileBuildingAListNamesTheScreenAndWhatIsMissing) {
    using Step = std::function<void(FixtureScene&)>;
    struct Case {
        const char* what;
        Step breakIt;
        std::vector<std::string> named;
    };
    // The cases follow the build's needs in turn: container, grid, template, labels. Only the last
    // message can name a card, because only there has one been made.
    const Case armorCases[] = {
        {"an unset list container", [](FixtureScene& s) { s.manager->padreArmor = scene::Ref(); },
         {"Armor screen", "padreArmor"}},
        {"a list container without a grid", [](FixtureScene& s) { s.manager->padreArmor = s.scene.createRoot("Bare"); },
         {"Armor screen", "padreArmor", "grid"}},
        {"an unset card template", [](FixtureScene& s) { s.manager->templateArmor = scene::Ref(); },
         {"Armor screen", "templateArmor"}},
        {"a card template without labels",
         [](FixtureScene& s) { s.manager->templateArmor = s.scene.createTemplate("Empty"); },
         {"Armor screen", "templateArmor", "Armor0"}},
    };
    // Only MissingPiece is caught. Any other exception escapes and fails the test, so the type is
    // checked along with the text.
    const auto expectStopNaming = [](const Step& build, FixtureScene& s, const std::vector<std::string>& named) {
        try {
            build(s);
            ADD_FAILURE() << "the build went through";
        } catch (const scene::MissingPiece& stop) {
            for (const std::string& name : named) {
                EXPECT_THAT(stop.what(), testing::HasSubstr(name));
            }
        }
    };
    for (const Case& c : armorCases) {
        SCOPED_TRACE(c.what);
        // A new scene per case keeps one broken reference from hiding the next.
        FixtureScene s{fixtures::fixtureTables()};
        s.startUp();
        s.manager->abrirMenu();
        // The screen is opened before the break so that its tables exist; otherwise the missing
        // table would be reported instead.
        s.manager->abrirArmor();
        c.breakIt(s);
        expectStopNaming([](FixtureScene& f) { f.choose("canvasArmor", 0, 1); }, s, c.named);
    }
    // This screen is never opened, so the missing piece is the table itself.
    FixtureScene never{fixtures::fixtureTables()};
    never.startUp();
    expectStopNaming([](FixtureScene& f) { f.manager->crearTecno(); }, never,
                     {"Technological Items screen", "techItems"});
}

TEST(TableOverrides, ATableHandedInUnderANameNoTableHasIsRefused) {
    fixtures::RecordingPlatform platform;
    scene::Scene scene;
    TableOverrides tables = fixtures::fixtureTables();
    // The table is a valid copy and the correctly named one stays in place, so the key is the only
    // thing wrong.
    tables["lightArmour"] = tables.at("lightArmor");
    EXPECT_THROW(GameManager(scene, platform, tables), std::logic_error);
}

// A table's name written wrong in the registry, in a field or in a table handed in stops the
// controller as it is made, with a message naming what was misspelt.
TEST(TableNames, AMisspeltNameIsRefusedByName) {
    struct Case {
        std::vector<std::string_view> registry;
        std::vector<std::string_view> fields;
        std::string handedIn;
        std::string named;
    };
    // One misspelling shows up on both sides, as an entry without a field and a field without an
    // entry. An extra entry shows up on one side only, and the other side reads "none". In the
    // last case registry and fields agree, so the complaint can only be about the table handed in.
    const Case cases[] = {
        {{"lightArmour", "heavyArmor"},
         {"lightArmor", "heavyArmor"},
         "",
         "entries without a field: lightArmour; fields without an entry: lightArmor"},
        {{"lightArmor", "heavyArmor"},
         {"lightArmor", "heavyArmour"},
         "",
         "entries without a field: heavyArmor; fields without an entry: heavyArmour"},
        {{"lightArmor", "heavyArmor", "augmentations"}, {"lightArmor", "heavyArmor"}, "",
         "entries without a field: augmentations; fields without an entry: none"},
        {{"lightArmor", "heavyArmor"}, {"lightArmor", "heavyArmor"}, "lightArmour", "handed in for lightArmour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::vector<catalogue::TableEntry> registry;
        for (const std::string_view name : c.registry) {
            // Entries differ only in their names; the remaining values are the same for all of
            // them.
            registry.push_back({name, "ArmorRow", 14, 82, catalogue::TableBuilder::Armor, nullptr});
        }
        // Declared before the fields because they are constructed with it, and so destroyed after
        // them. The unique_ptr keeps a field at a fixed address while the vector grows.
        TableFields tables;
        std::vector<std::unique_ptr<TableField>> fields;
        for (const std::string_view name : c.fields) {
            fields.push_back(std::make_unique<TableField>(tables, name));
        }
        TableOverrides overrides;
        if (!c.handedIn.empty()) {
            overrides[c.handedIn] = {};
        }
        EXPECT_THAT([&] { tables.expectTables(registry, overrides); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(c.named)));
    }
}

}  // namespace
}  // namespace quellarion::browser
