#include "fixture_scene.h"
#include "fixture_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quellarion::browser {
namespace {

using fixtures::FixtureScene;

// Each operation stops at the first missing piece it meets and keeps what it had changed.
class Failures : public testing::Test {
protected:
    FixtureScene f{fixtures::fixtureTables()};
    void SetUp() override { f.startUp(); }
};

TEST_F(Failures, AnOpenerWithoutTheMenuChangesNothingAndWithoutItsPanelOnlyHidesTheMenu) {
    f.manager->abrirMenu();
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

TEST_F(Failures, ACloserWithoutTheMenuStopsAfterTheClear) {
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 0, 1);
    f.manager->canvasMenu = scene::Ref();
    EXPECT_ANY_THROW(f.manager->cerrarWeapon());
    f.scene.endFrame();
    EXPECT_TRUE(f.cards("padreWeapon").empty());
    EXPECT_TRUE(f.panel("canvasWeapons")->ownFlag());
}

TEST_F(Failures, ASelectOnAPanelWithoutSelectorsStopsAfterTheClear) {
    f.manager->abrirMagic();
    f.choose("canvasMagic", 0, 1);
    for (int k : {1, 2}) {
        f.panel("canvasMagic")->children().at(static_cast<std::size_t>(k))->setShown(false);
    }
    EXPECT_THROW(f.manager->seleccionarMagic(), scene::MissingPiece);
    f.scene.endFrame();
    EXPECT_TRUE(f.cards("padreMagic").empty());
    EXPECT_EQ(f.listHeight("padreMagic"), 4 * 710 - 10) << "the size is not touched";
}

TEST_F(Failures, ASelectBeforeTheScreenOpenedMeetsNoTableAfterSettingTheCellHeight) {
    f.manager->canvasMenu.get("menu").setShown(false);
    f.panel("canvasVarios")->setShown(true);  // shown, but its tables were never built
    f.selector("canvasVarios", 0).choose(0);
    EXPECT_THROW(
        {
            f.selector("canvasVarios", 0).choose(1);
        },
        scene::MissingPiece);
    EXPECT_EQ(f.cellHeight("padreVarios"), 600.0F);
    EXPECT_TRUE(f.cards("padreVarios").empty());
    EXPECT_EQ(f.listHeight("padreVarios"), 0.0F);
}

TEST_F(Failures, ATemplateWithTooFewLabelsStopsOnTheFirstPassingCardAfterWritingWhatItCould) {
    scene::Object& small = f.scene.createTemplate("Small");
    for (const char* caption : {"name", "Bulk: ", "Capacity: "}) {
        small.addChild("Label").addLabel(caption);
    }
    f.manager->templateWeapon = small;
    f.manager->abrirWeapon();
    f.choose("canvasWeapons", 1, 2);  // level 2: only fixture row 1 passes
    EXPECT_THROW(f.choose("canvasWeapons", 0, 1), scene::MissingPiece);
    const auto cards = f.cards("padreWeapon");
    ASSERT_EQ(cards.size(), 1U) << "made, named and placed";
    EXPECT_EQ(cards[0]->name(), "Arma0");
    EXPECT_EQ(FixtureScene::labelTexts(*cards[0]),
              (std::vector<std::string>{"advMeleeWeapons 1", "Bulk: v1", "Capacity: v2"}));
    EXPECT_EQ(f.listHeight("padreWeapon"), 0.0F) << "the size is not set";
}

TEST_F(Failures, AnUnsetListContainerStopsTheBuild) {
    f.manager->abrirTecno();
    f.manager->padreTecno = scene::Ref();
    EXPECT_THROW(f.manager->crearTecno(), scene::MissingPiece);
}

TEST_F(Failures, AnOptionIndexWithoutAnOptionStopsTheOptionFormAtTheFirstRow) {
    f.manager->abrirTecno();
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
    const std::vector<std::string> laidOut = f.selector("canvasAumento", 0).options();
    f.panel("canvasAumento")->children().at(1)->setShown(false);
    f.panel("canvasAumento")->children().at(2)->setShown(false);
    EXPECT_THROW(f.manager->abrirAumentos(), scene::MissingPiece);
    EXPECT_NE(f.manager->table("augmentations"), nullptr);
    EXPECT_EQ(f.selector("canvasAumento", 0).options(), laidOut);
}

}  // namespace
}  // namespace quellarion::browser
