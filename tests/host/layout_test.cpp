// The real scene layout, built without a window: references, selectors, templates, start-up.

#include "app/layout.h"
#include "fixtures/recording_platform.h"
#include "host/scene_geometry.h"
#include "host/style.h"
#include "sample_tables.h"
#include "scene/errors.h"
#include "scene/lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;
using RefField = scene::Ref GameManager::*;
using Texts = std::vector<std::string>;

// The fixture for the tests below, with no window. The constructor body runs after the member
// initialisers, so buildLayout gets a finished scene and manager. Start-up is not part of it: a
// test that needs it calls app::startUp itself.
struct Layout {
    Layout() { app::buildLayout(scene, manager); }
    fixtures::RecordingPlatform platform;
    scene::Scene scene;
    // The manager is built from scene and platform, so it has to stay declared below both; members
    // are initialised in order of declaration.
    GameManager manager{scene, platform, sampleTables(12)};

    // Takes a pointer to a reference field of the manager, so that tables of fields can be fixed
    // data and still be read against a new Layout in each test. The piece comes back mutable
    // although the operator is const.
    scene::Object& operator[](RefField field) const { return (manager.*field).get(); }
    // Looks at the roots alone and at their own flags, and keeps the order of scene.roots(). An
    // expected list must therefore name the panels in that order.
    std::vector<std::string> shownPanels() const {
        std::vector<std::string> names;
        for (const auto& root : scene.roots()) {
            if (root->ownFlag()) {
                names.push_back(root->name());
            }
        }
        return names;
    }
};

// Compares addresses, so another root with the same name does not count.
bool isRoot(const scene::Scene& scene, const scene::Object& object) {
    for (const auto& root : scene.roots()) {
        if (root.get() == &object) {
            return true;
        }
    }
    return false;
}

// Depth first, a piece before its children and the given root included, so the first match in that
// order wins. Shown or hidden makes no difference here. Null when nothing has the name.
const scene::Object* named(const scene::Object& root, const std::string& name) {
    if (root.name() == name) {
        return &root;
    }
    for (const auto& child : root.children()) {
        if (const scene::Object* found = named(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// k counts the selectors in the order selectorsUnder gives them. With too few selectors, at()
// throws and the test fails there instead of reading past the end.
Texts optionsOf(const scene::Object& panel, std::size_t k) { return scene::selectorsUnder(panel).at(k)->options(); }

// What belongs to one catalogue screen: its panel, the container its cards go into, and the
// templates those cards are made from.
struct ScreenFields {
    RefField panel;
    RefField container;
    std::vector<RefField> templates;
};

// The order of the rows matters: the test that works every control pairs row i with entry i of its
// list of menu buttons.
const std::vector<ScreenFields>& screens() {
    static const std::vector<ScreenFields> all = {
        {&GameManager::canvasWeapons, &GameManager::padreWeapon, {&GameManager::templateWeapon}},
        {&GameManager::canvasArmor, &GameManager::padreArmor,
         {&GameManager::templateArmor, &GameManager::templateArmorUpgrade}},
        {&GameManager::canvasComputer, &GameManager::padreComputer,
         {&GameManager::templateComputer, &GameManager::templateComputerVarios}},
        {&GameManager::canvasVarios, &GameManager::padreVarios,
         {&GameManager::templateVarios1, &GameManager::templateVarios2}},
        {&GameManager::canvasMagic, &GameManager::padreMagic, {&GameManager::templateMagic}},
        {&GameManager::canvasAumento, &GameManager::padreAumento, {&GameManager::templateAumento}},
        {&GameManager::canvasTecno, &GameManager::padreTecno, {&GameManager::templateTecno}},
        {&GameManager::canvasMedicalHibri, &GameManager::padreMedicalHibri,
         {&GameManager::templateMedicalHibri1, &GameManager::templateMedicalHibri2}},
    };
    return all;
}

// The 32 are made up of 12 panels from panelFields, 8 containers and 12 templates. A new reference
// field needs a place in one of the two tables and a higher total.
TEST(Layout, SetsAllThirtyTwoReferencesToPiecesOfTheRightKind) {
    Layout layout;
    std::size_t set = 0;
    for (const RefField field : app::panelFields()) {
        const scene::Object& panel = layout[field];
        EXPECT_TRUE(isRoot(layout.scene, panel)) << panel.name();
        EXPECT_NE(panel.rectSize(), nullptr) << panel.name();
        ++set;
    }
    for (const ScreenFields& screen : screens()) {
        const scene::Object& container = layout[screen.container];
        // The asserts in this loop guard the dereferences after them; a null grid or parent ends
        // the test instead of crashing it.
        ASSERT_NE(container.grid(), nullptr);
        EXPECT_EQ(container.grid()->spacing, 10.0F);
        EXPECT_NE(container.rectSize(), nullptr);
        ASSERT_NE(container.parent(), nullptr);
        ASSERT_NE(container.parent()->rectSize(), nullptr) << "the list needs a fixed window to scroll in";
        EXPECT_GT(container.parent()->rectSize()->sizeDelta.y, 0.0F);
        ++set;
        for (const RefField field : screen.templates) {
            const scene::Object& card = layout[field];
            // A template is reached through the manager's reference and must be neither a root nor
            // findable by name, or it would turn up among the real cards.
            EXPECT_FALSE(isRoot(layout.scene, card)) << card.name() << " must stay out of the scene";
            EXPECT_EQ(layout.scene.findByName(card.name()), nullptr);
            ++set;
        }
    }
    // The six-column template serves two screens; it is counted once.
    EXPECT_EQ(set, 32U);
}

// Looks at the layout straight after buildLayout, before start-up. That is why the level selectors
// hold nothing but their heading here, and the augmentation types nothing but "Type".
TEST(Layout, FirstSelectorsNameEveryMappedTableAfterTheirHeading) {
    Layout layout;
    const std::pair<RefField, Texts> expected[] = {
        {&GameManager::canvasWeapons,
         {"Category", "Advanced melee", "Ammunition", "Basic melee", "Grenades", "Heavy weapons", "Longarms",
          "Small arms", "Sniper weapons", "Solarian crystals", "Special ammunition", "Special weapons",
          "Weapon accessories", "Weapon fusions"}},
        {&GameManager::canvasArmor, {"Category", "Heavy armor", "Light armor", "Armor upgrades"}},
        {&GameManager::canvasComputer,
         {"Category", "Computers", "Computer modules", "Computer upgrades", "Computer countermeasures"}},
        {&GameManager::canvasVarios,
         {"Category", "Food and drinks", "Drugs and poisons", "Personal items", "Healing serums", "Trade goods"}},
        {&GameManager::canvasMagic, {"Category", "Magic items", "Spell gems", "Spell ampoules"}},
        {&GameManager::canvasAumento, {"Type"}},
        {&GameManager::canvasMedicalHibri, {"Category", "Medical gear", "Hybrid items"}},
    };
    for (const auto& [panel, options] : expected) {
        SCOPED_TRACE(layout[panel].name());
        // Checked before optionsOf asks for selectors 0 and 1.
        ASSERT_EQ(scene::selectorsUnder(layout[panel]).size(), 2U);
        EXPECT_EQ(optionsOf(layout[panel], 0), options);
        EXPECT_EQ(optionsOf(layout[panel], 1), Texts{"Level"});
    }
    // The technological items have no category selector, so they are left out of the table above
    // and their level selector has index 0.
    ASSERT_EQ(scene::selectorsUnder(layout[&GameManager::canvasTecno]).size(), 1U);
}

// One card template with what its cards must fit. The cell heights in the table all come to 100
// units a label: 15 labels give 1500, 3 labels give 300.
struct TemplateCase {
    RefField field;
    // A lower bound: the template may have more labels than this, but not fewer.
    std::size_t labels;  // what its builders write
    float cellHeight;    // the cell its cards get
    Texts captions;      // empty: not checked one by one
};

TEST(Layout, CardTemplatesShowACaptionPerLabelWithinTheirCell) {
    Layout layout;
    // Six of the seven captions are empty because the text gets its caption when the card is
    // filled. In main_road_test, label 5 of an augmentation card reads "Type: Biotech", while its
    // caption here is "".
    const Texts coded7{"", "", "", "", "", "", "Source: "};
    const TemplateCase cases[] = {
        {&GameManager::templateWeapon, 15, 1500.0F,
         {"", "Bulk: ", "Capacity: ", "Category: ", "Cost: ", "Critical: ", "Damage: ", "Damage Type: ", "Level: ",
          "Range: ", "Special: ", "Type: ", "Usage: ", "Hands: ", "Source: "}},
        {&GameManager::templateArmor, 13, 1300.0F, {}},
        {&GameManager::templateArmorUpgrade, 7, 700.0F, {}},
        {&GameManager::templateComputer, 5, 500.0F, {"", "Bulk: ", "Cost: ", "Level: ", "Source: "}},
        {&GameManager::templateComputerVarios, 3, 300.0F, {"", "Cost: ", "Source: "}},
        {&GameManager::templateVarios1, 6, 600.0F, {}},
        {&GameManager::templateVarios2, 5, 500.0F, {"", "Bulk: ", "Cost: ", "Level: ", "Source: "}},
        {&GameManager::templateMagic, 7, 700.0F, {}},
        {&GameManager::templateAumento, 7, 700.0F, coded7},
        {&GameManager::templateTecno, 12, 1200.0F, {}},
        {&GameManager::templateMedicalHibri1, 7, 700.0F, coded7},
        {&GameManager::templateMedicalHibri2, 5, 500.0F, {"", "", "", "", "Source: "}},
    };
    for (const TemplateCase& c : cases) {
        const scene::Object& card = layout[c.field];
        SCOPED_TRACE(card.name());
        const auto labels = scene::labelsUnder(card);
        // labelsUnder is what finds the labels by index, so a label it passed over would shift the
        // index of those after it. Equal counts rule that out.
        EXPECT_EQ(labels.size(), card.labelsInSubtree()) << "every label of a template must be shown";
        // Also makes sure that front() and back() below have something to return, since the
        // smallest count in the table is 3.
        ASSERT_GE(labels.size(), c.labels);
        Texts texts;
        for (const scene::TextLabel* label : labels) {
            texts.push_back(label->text);
        }
        if (!c.captions.empty()) {
            EXPECT_EQ(texts, c.captions);
        }
        EXPECT_EQ(texts.front(), "") << "label 0 is the name label";
        EXPECT_EQ(texts.back(), "Source: ");
        // Checks the direct children, measured from the card's top with y growing downward. In the
        // 500-unit computer card, a child 100 units high may start at 400 at the lowest. Such a
        // child needs a rect size, as it is read without a check.
        for (const auto& child : card.children()) {
            const scene::Vec2 at = child->local.position;
            const scene::Vec2 size = child->rectSize()->sizeDelta;
            EXPECT_GE(at.y, 0.0F);
            EXPECT_LE(at.x + size.x, 1000.0F) << child->name() << " is wider than the card";
            EXPECT_LE(at.y + size.y, c.cellHeight) << child->name() << " falls below the card";
        }
    }
}

// The host sets a text too wide for its box no smaller than it sets the smallest text of the
// layout when that is too tall.
TEST(Layout, TheSmallestFontSizeIsTheSmallestShareOfTheSmallestText) {
    // Templates are not among the roots, so they are added by hand; without them the small print
    // of the cards would not be looked at.
    Layout layout;
    std::vector<const scene::Object*> pieces;
    for (const auto& root : layout.scene.roots()) {
        pieces.push_back(root.get());
    }
    for (const ScreenFields& screen : screens()) {
        for (const RefField field : screen.templates) {
            pieces.push_back(&layout[field]);
        }
    }
    // Larger than any font size in use, so the first label replaces it.
    double smallest = 1e9;
    for (const scene::Object* piece : pieces) {
        for (const scene::TextLabel* label : scene::labelsUnder(*piece)) {
            smallest = std::min(smallest, static_cast<double>(label->fontSize));
        }
    }
    // Ties a constant of the host to the layout: whoever changes the smallest text of a panel or
    // card has to change kSmallestFontSize with it. Half a unit is left for rounding.
    EXPECT_NEAR(host::style::kSmallestFontSize, host::style::kSmallestFontShare * smallest, 0.5);
}

// Read before any list is built, so the heights come from the layout itself. With the 10 units of
// spacing they give the row steps of 1510, 710 and 1210 that main_road_test counts with.
TEST(Layout, GridsKeepTheCellHeightsOfTheBuildersThatSetNone) {
    Layout layout;
    EXPECT_EQ(layout[&GameManager::padreWeapon].grid()->cellSize.y, 1500.0F);
    EXPECT_EQ(layout[&GameManager::padreAumento].grid()->cellSize.y, 700.0F);
    EXPECT_EQ(layout[&GameManager::padreTecno].grid()->cellSize.y, 1200.0F);
}

TEST(Layout, ClosePanelsAreNamedAsTheHostLooksThemUp) {
    Layout layout;
    for (const RefField field : app::panelFields()) {
        // The start panel is the one panel not asked for a close button.
        if (field == &GameManager::canvasInicio) {
            continue;
        }
        const scene::Object* close = named(layout[field], std::string(host::kCloseButtonName));
        ASSERT_NE(close, nullptr) << layout[field].name();
        EXPECT_NE(close->button(), nullptr);
    }
}

TEST(StartUp, FillsEveryLevelSelectorThenShowsOnlyTheStartPanel) {
    Layout layout;
    app::startUp(layout.manager);
    EXPECT_EQ(layout.shownPanels(), Texts{"Inicio"});
    // The heading takes index 0, so the index of an option is also its level: option 16 is level
    // 16. Other tests choose levels by that rule.
    Texts levels{"Level"};
    for (int i = 1; i <= 20; ++i) {
        levels.push_back(std::to_string(i));
    }
    for (const ScreenFields& screen : screens()) {
        scene::Object& panel = layout[screen.panel];
        // Start-up has just hidden this panel, so it is shown again before its selectors are
        // looked up.
        panel.setShown(true);
        // The level selector comes second, after the category, except on the technological screen,
        // where it is the only one.
        const std::size_t level = screen.panel == &GameManager::canvasTecno ? 0 : 1;
        EXPECT_EQ(optionsOf(panel, level), levels) << panel.name();
    }
    // The heading and 13 categories, as they were before start-up.
    EXPECT_EQ(optionsOf(layout[&GameManager::canvasWeapons], 0).size(), 14U) << "category options untouched";
}

// The computer panel is third in the order of filling, so one missing panel shows both halves:
// armor before it is filled, miscellaneous after it is not. The panels must be hidden in spite of
// the exception, or they would all lie open on top of one another.
TEST(StartUp, HidesThePanelsEvenWhenItStopsAtAMissingPanel) {
    Layout layout;
    layout.scene.destroy(layout[&GameManager::canvasComputer]);
    layout.scene.endFrame();
    EXPECT_THROW(app::startUp(layout.manager), scene::MissingPiece);
    EXPECT_EQ(layout.shownPanels(), Texts{"Inicio"});
    scene::Object& armor = layout[&GameManager::canvasArmor];
    armor.setShown(true);
    // The heading and 20 levels.
    EXPECT_EQ(optionsOf(armor, 1).size(), 21U) << "the screens before the missing one are filled";
    scene::Object& varios = layout[&GameManager::canvasVarios];
    varios.setShown(true);
    EXPECT_EQ(optionsOf(varios, 1), Texts{"Level"}) << "the ones after it are not";
}

// Every screen: its menu entry opens it, both selectors build its list, its close button
// closes it. Operations are called as the controls hold them, without a window.
TEST(Layout, EveryControlOfEveryScreenCallsItsOperation) {
    Layout layout;
    app::startUp(layout.manager);
    // In the order of screens(); the loop below uses one index for both.
    const char* entries[] = {"WeaponsButton", "ArmorButton", "ComputersButton", "VariosButton",
                             "MagicButton",   "AumentosButton", "TecnoButton",  "MedicalButton"};
    scene::Object& menu = layout[&GameManager::canvasMenu];
    named(layout[&GameManager::canvasInicio], "StartButton")->button()->onClick();
    for (std::size_t i = 0; i < screens().size(); ++i) {
        const ScreenFields& screen = screens()[i];
        scene::Object& panel = layout[screen.panel];
        SCOPED_TRACE(panel.name());
        named(menu, entries[i])->button()->onClick();
        ASSERT_TRUE(panel.isShown());
        EXPECT_FALSE(menu.isShown());
        const auto selectors = scene::selectorsUnder(panel);
        const scene::Object& cards = layout[screen.container];
        for (scene::Selector* selector : selectors) {
            // Where there are two selectors, the first gets option 1, its first real category, as
            // option 0 is the heading. A level selector gets option 0, which keeps all levels. The
            // size check is for the technological screen, whose first selector is the level.
            selector->choose(selectors.size() == 2 && selector == selectors.front() ? 1 : 0);
            // The frame is ended before the cards are counted, here and after closing, so the
            // count is of what the scene holds between frames.
            layout.scene.endFrame();
            EXPECT_FALSE(cards.children().empty());
        }
        named(panel, std::string(host::kCloseButtonName))->button()->onClick();
        layout.scene.endFrame();
        EXPECT_FALSE(panel.isShown());
        EXPECT_TRUE(menu.isShown());
        EXPECT_TRUE(cards.children().empty());
    }
    // No operation on the whole walk had anything to report to the platform.
    EXPECT_TRUE(layout.platform.log.empty());
}

TEST(Layout, MessagePanelShowsTheMessageInItsFirstLabel) {
    Layout layout;
    app::startUp(layout.manager);
    // The message panel opens on its own, without a screen before it, and its close button has to
    // hide it again.
    layout.manager.mostrarMensaje("Nothing matches this level");
    scene::Object& message = layout[&GameManager::canvasMensaje];
    EXPECT_TRUE(message.isShown());
    EXPECT_EQ(named(message, "Text")->label()->text, "Nothing matches this level");
    named(message, std::string(host::kCloseButtonName))->button()->onClick();
    EXPECT_FALSE(message.isShown());
}

}  // namespace
}  // namespace quellarion::hosttest
