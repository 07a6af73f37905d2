/*
 * Builds small object trees and checks what lookups, copies, moves, removals, references and
 * selectors do to them. Lookups go depth first and pass over hidden objects, and a change to the
 * tree must show in the next lookup. Removal has two steps: destroy marks an object and endFrame
 * takes it out and empties the references to it, so several tests look at the scene before and
 * after endFrame.
 */
#include "scene/errors.h"
#include "scene/lookup.h"
#include "scene/ref.h"
#include "scene/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quellarion::scene {
namespace {

// Keeps the order of the labels, so comparing the result also checks the order in which the tree
// was walked.
std::vector<std::string> texts(const std::vector<TextLabel*>& labels) {
    std::vector<std::string> out;
    for (const TextLabel* label : labels) {
        out.push_back(label->text);
    }
    return out;
}

// Root(a) -> [B(b) -> [C(c)], D(d) -> [E(e)]]
struct SmallTree : testing::Test {
    // Members are initialised in the order they are declared, so the scene must come first and
    // each parent before its children. The references stay valid only while their objects are in
    // the tree.
    Scene scene;
    Object& root = scene.createRoot("Root");
    Object& b = root.addChild("B");
    Object& c = b.addChild("C");
    Object& d = root.addChild("D");
    Object& e = d.addChild("E");

    // Each label holds the letter of its object, so an expected list reads as the path taken
    // through the tree.
    void SetUp() override {
        root.addLabel("a");
        b.addLabel("b");
        c.addLabel("c");
        d.addLabel("d");
        e.addLabel("e");
    }
};

TEST_F(SmallTree, LabelsComeDepthFirstTheObjectBeforeItsChildren) {
    EXPECT_EQ(texts(labelsUnder(root)), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(texts(labelsUnder(d)), (std::vector<std::string>{"d", "e"}));
}

TEST_F(SmallTree, HiddenObjectsAndEverythingBelowThemAreNotFound) {
    b.setShown(false);
    EXPECT_EQ(texts(labelsUnder(root)), (std::vector<std::string>{"a", "d", "e"}));
    // isShown also depends on the ancestors, while ownFlag tells only what was set on the object
    // itself.
    EXPECT_FALSE(c.isShown());
    EXPECT_TRUE(c.ownFlag()) << "hiding changes only the object's own flag";
    EXPECT_TRUE(labelsUnder(c).empty()) << "a lookup under a hidden ancestor finds nothing";

    root.setShown(false);
    EXPECT_TRUE(labelsUnder(root).empty());
    // Showing the root again does not show B, which was hidden by its own flag and has to be shown
    // separately before all five labels return.
    root.setShown(true);
    b.setShown(true);
    EXPECT_EQ(labelsUnder(root).size(), 5U);
}

TEST_F(SmallTree, TheMessageLookupIgnoresThePanelsOwnFlagAndTheFlagsAboveIt) {
    d.setShown(false);
    EXPECT_EQ(firstLabelIgnoringOwnFlag(d)->text, "d");
    // An empty text does not make the label count as missing, so the lookup must not go on to E.
    d.label()->text.clear();
    EXPECT_EQ(firstLabelIgnoringOwnFlag(d)->text, "") << "the panel's own label comes first";

    Object& canvas = scene.createRoot("Canvas");
    Object& panel = canvas.addChild("Panel");
    // Added before \"Shown\", so its label would come first if its flag were ignored as the
    // panel's is. It does come first once it is shown further down.
    Object& hidden = panel.addChild("Hidden");
    hidden.addLabel("below a hidden object");
    hidden.setShown(false);
    panel.addChild("Shown").addLabel("shown");
    panel.setShown(false);
    EXPECT_EQ(firstLabelIgnoringOwnFlag(panel)->text, "shown") << "an object between the panel and a label counts";
    // The ordinary lookup does respect the panel's own flag, so it finds nothing where the message
    // lookup found a label.
    EXPECT_TRUE(labelsUnder(panel).empty());
    canvas.setShown(false);
    EXPECT_EQ(firstLabelIgnoringOwnFlag(panel)->text, "shown") << "the flags above the panel do not";
    hidden.setShown(true);
    EXPECT_EQ(firstLabelIgnoringOwnFlag(panel)->text, "below a hidden object");
    b.setShown(false);
    EXPECT_EQ(firstLabelIgnoringOwnFlag(c), c.label());
}

TEST_F(SmallTree, SelectorLookupsFollowMovesAndRemovals) {
    Selector& first = e.addSelector();
    // \"Loose\" is a root of its own, so its selector is not yet among those under Root.
    Selector& second = scene.createRoot("Loose").addSelector();
    EXPECT_EQ(selectorsUnder(root), (std::vector<Selector*>{&first}));

    // Fetched before the destroy below, since findByName passes over marked objects.
    Object& loose = *scene.findByName("Loose");
    // Loose becomes the last child of B. Its selector was added after E's but now comes before it,
    // because position in the tree decides the order and not age.
    scene.setParentKeepWorld(loose, b);
    EXPECT_EQ(selectorsUnder(root), (std::vector<Selector*>{&second, &first})) << "B's subtree comes before D's";

    scene.destroy(loose);
    EXPECT_EQ(selectorsUnder(root).size(), 2U) << "a marked object stays until the end of the frame";
    scene.endFrame();
    EXPECT_EQ(selectorsUnder(root), (std::vector<Selector*>{&first}));
    // The count has to follow both changes: it includes the moved selector until endFrame and is
    // back to one after that.
    EXPECT_EQ(root.selectorsInSubtree(), 1U);
}

// The per-row lookup without a list finds what the list would hold at each place.
TEST_F(SmallTree, SelectorKIsTheKthOfTheListAndNoneBeyondIt) {
    Selector& inB = b.addSelector();
    Selector& inC = c.addSelector();
    Selector& inE = e.addSelector();
    const auto check = [this] {
        const std::vector<Selector*> all = selectorsUnder(root);
        // Runs one step past the end, so each check also covers the first index that must give
        // null.
        for (std::size_t k = 0; k <= all.size(); ++k) {
            EXPECT_EQ(selectorUnder(root, k), k < all.size() ? all[k] : nullptr) << "selector " << k;
        }
    };
    EXPECT_EQ(selectorUnder(root, 0), &inB);
    EXPECT_EQ(selectorUnder(root, 1), &inC);
    check();
    c.setShown(false);
    // The list was [B, C, E]. Without C it is [B, E], and index 1 moves on to E.
    EXPECT_EQ(selectorUnder(root, 1), &inE) << "a hidden object's selector is not counted";
    check();
    EXPECT_EQ(selectorUnder(c, 0), nullptr);
    root.setShown(false);
    // B's own flag is still set, so it is the hidden root that stops the lookup.
    EXPECT_EQ(selectorUnder(b, 0), nullptr) << "nothing is found under a hidden ancestor";
    EXPECT_EQ(selectorsUnder(b).size(), 0U);
}

TEST(SceneCopy, ACopyIsADeepTopLevelCopyAndTheTemplateStaysAsItWas) {
    Scene scene;
    Object& original = scene.createTemplate("Card");
    original.local.position = {5.0F, 7.0F};
    original.addChild("Caption").addLabel("Bulk: ");
    Object& hidden = original.addChild("Hidden");
    // Hidden objects must be copied too, with their flag, although lookups do not report them.
    hidden.setShown(false);
    hidden.addLabel("hidden");

    EXPECT_EQ(scene.findByName("Card"), nullptr) << "templates are outside the scene";
    Object& copy = scene.copy(original);
    // A copy joins the scene as its last root, whatever the template belongs to.
    EXPECT_EQ(scene.roots().back().get(), &copy);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.local.position, (Vec2{5.0F, 7.0F}));
    ASSERT_EQ(copy.children().size(), 2U);
    EXPECT_FALSE(copy.children()[1]->ownFlag());
    EXPECT_EQ(texts(labelsUnder(copy)), (std::vector<std::string>{"Bulk: "}));

    // Writes into the copy's label. The template's caption must not change, or later cards would
    // start with this text.
    labelsUnder(copy).front()->text += "L";
    EXPECT_EQ(original.children()[0]->label()->text, "Bulk: ");
    EXPECT_EQ(scene.findByName("Card"), &copy);
    EXPECT_EQ(scene.findByName("Caption"), copy.children()[0].get());
}

TEST(SceneParenting, KeepsWorldPlacementAndAppendsAsLastChild) {
    Scene scene;
    Object& list = scene.createRoot("List");
    list.local.position = {100.0F, 200.0F};
    list.local.scale = {2.0F, 4.0F};
    list.addChild("Existing");
    Object& card = scene.createRoot("Card");
    card.local.position = {300.0F, 600.0F};

    scene.setParentKeepWorld(card, list);
    EXPECT_EQ(list.children().back().get(), &card);
    EXPECT_EQ(card.worldPosition(), (Vec2{300.0F, 600.0F}));
    // The local values are worked out from the world placement: (300 - 100) / 2 = 100 and (600 -
    // 200) / 4 = 100. The scale becomes 1 / 2 = 0.5 and 1 / 4 = 0.25, which cancels the list's
    // scale.
    EXPECT_EQ(card.local.position, (Vec2{100.0F, 100.0F}));
    EXPECT_EQ(card.local.scale, (Vec2{0.5F, 0.25F}));
    EXPECT_EQ(scene.roots().size(), 1U);
    // The card is now a child of the list, so this move would close a loop in the tree and is
    // refused.
    EXPECT_THROW(scene.setParentKeepWorld(list, card), MissingPiece) << "no object goes under itself";
}

TEST(SceneFind, FindsTheFirstShownUnmarkedObjectInHierarchyOrder) {
    Scene scene;
    Object& first = scene.createRoot("A");
    // Lies two levels down but under the first root, so it comes before the later root with the
    // same name.
    Object& nested = first.addChild("Inner").addChild("Card");
    Object& later = scene.createRoot("Card");
    EXPECT_EQ(scene.findByName("Card"), &nested);

    first.setShown(false);
    EXPECT_EQ(scene.findByName("Card"), &later) << "hidden objects are not found";
    first.setShown(true);

    scene.destroy(nested);
    scene.destroy(nested);  // marking twice is harmless
    EXPECT_EQ(scene.findByName("Card"), &later) << "marked objects are skipped";
    EXPECT_EQ(first.children()[0]->children().size(), 1U) << "but stay in place until the end of the frame";
    scene.endFrame();
    EXPECT_TRUE(first.children()[0]->children().empty());

    later.setName("Renamed");
    EXPECT_EQ(scene.findByName("Card"), nullptr);
    EXPECT_EQ(scene.findByName("Renamed"), &later);
    EXPECT_EQ(scene.findByName("Car"), nullptr) << "names match exactly";
}

// Searches step over the objects below an object with no name below it of the sought initial;
// a name given, copied or moved below an object must still be found there.
TEST(SceneFind, FindsNamesGivenCopiedOrMovedDeepBelowOtherObjects) {
    Scene scene;
    Object& list = scene.createRoot("List");
    Object& deep = list.addChild("Label").addChild("Label2");
    EXPECT_EQ(scene.findByName("Arma3"), nullptr);
    deep.setName("Arma3");
    EXPECT_EQ(scene.findByName("Arma3"), &deep) << "renamed after it was placed";

    Object& card = scene.createTemplate("Card");
    Object& inner = card.addChild("Body").addChild("Arma1");
    Object& copy = scene.copy(card);
    Object& elsewhere = scene.createRoot("Other");
    scene.setParentKeepWorld(copy, elsewhere);
    // Slot n of the result belongs to the name \"Arma\" followed by n. A count of 4 covers Arma0
    // to Arma3, and a number without an object leaves its slot null.
    const std::vector<Object*> found = scene.findNumbered("Arma", 4);
    EXPECT_EQ(found[3], &deep);
    ASSERT_NE(found[1], nullptr) << "copied below a card, then moved below another root";
    EXPECT_NE(found[1], &inner) << "the template is never found";
    // The parent is the copied \"Body\" and its parent the copied card, so the object found
    // belongs to the copy.
    EXPECT_EQ(found[1]->parent()->parent(), &copy);
    EXPECT_EQ(found[0], nullptr);
}

TEST(SceneFind, AnObjectMovedWithinTheSceneIsIndexedOnce) {
    Scene scene;
    Object& list = scene.createRoot("List");
    // The copy starts as a root and is then moved under the list. If the move added a second entry
    // for its name, one of them would outlive the object and the search after endFrame could still
    // meet it.
    Object& card = scene.copy(scene.createTemplate("Card"));
    scene.setParentKeepWorld(card, list);
    scene.destroy(card);
    scene.endFrame();
    EXPECT_EQ(scene.findByName("Card"), nullptr);
    Object& next = scene.copy(scene.createTemplate("Card"));
    EXPECT_EQ(scene.findByName("Card"), &next);
}

TEST(SceneDestroy, RemovesTheSubtreeAndEmptiesReferencesToIt) {
    Scene scene;
    Object& panel = scene.createRoot("Panel");
    Object& child = panel.addChild("Child");
    const Ref panelRef = panel;
    const Ref childRef = child;
    scene.destroy(panel);
    // Marking does not empty a reference. The object can be used until endFrame.
    EXPECT_TRUE(panelRef.isSet());
    scene.endFrame();
    EXPECT_FALSE(panelRef.isSet());
    // The child was never passed to destroy itself. It goes with its panel, and so does the
    // reference to it.
    EXPECT_FALSE(childRef.isSet());
    EXPECT_THROW(static_cast<void>(panelRef.get()), MissingPiece);
    EXPECT_EQ(scene.findByName("Child"), nullptr);
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_THROW(static_cast<void>(Ref().get()), MissingPiece);
}

// The host may hold an object (a selector whose popup is open) while its card is destroyed:
// what it holds survives outside the scene, with no parent left to point into freed memory.
TEST(SceneDestroy, AnObjectHeldElsewhereOutlivesItsDestroyedAncestorsOutsideTheScene) {
    Scene scene;
    Object& list = scene.createRoot("List");
    Object& card = list.addChild("Card");
    Object& label = card.addChild("Frame").addChild("Label");
    label.addLabel("held");
    // This owner is separate from the tree, so removing the card cannot free the label.
    const ObjectPtr held = label.share();
    scene.destroy(card);
    scene.endFrame();
    ASSERT_TRUE(list.children().empty());
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(held->scene(), nullptr);
    // With no parent left, only the label's own flag decides whether it is shown.
    EXPECT_TRUE(held->isShown());
    EXPECT_EQ(held->label()->text, "held");
    EXPECT_EQ(scene.findByName("Label"), nullptr);
}

// A reference is named for the field that holds it: setting or clearing it keeps the name,
// and reading it while empty names it.
TEST(SceneRef, KeepsItsNameThroughAssignmentAndNamesItselfWhenEmpty) {
    Scene scene;
    Object& panel = scene.createRoot("Panel");
    Ref canvasMenu{"canvasMenu"};
    // Assignment takes over the object but not the name, so the field still identifies itself
    // after it is cleared by an empty reference.
    canvasMenu = panel;
    EXPECT_EQ(&canvasMenu.get(), &panel);
    canvasMenu = Ref();
    EXPECT_EQ(canvasMenu.name(), "canvasMenu");
    // Caught by hand because the message is checked as well as the type. Without a throw,
    // ADD_FAILURE marks the test as failed.
    try {
        static_cast<void>(canvasMenu.get());
        ADD_FAILURE() << "an empty reference was read";
    } catch (const MissingPiece& stop) {
        EXPECT_EQ(std::string(stop.what()), "reference not set: canvasMenu");
    }
}

TEST(SceneSelector, OnlyTheUserChangesTheIndexAndOptionChangesNotifyNobody) {
    Selector selector;
    int notified = 0;
    int seenIndex = -1;
    selector.onValueChanged([&] {
        ++notified;
        seenIndex = selector.selectedIndex();
    });
    selector.addOptions({"Level", "1", "2"});
    selector.choose(2);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(seenIndex, 2) << "the index is stored before the bound operations run";

    // Clearing leaves the index at 2 even while there are no options, so filling the list again
    // brings the user's choice back without running the bound operations.
    selector.clearOptions();
    selector.addOptions({"Level", "1", "2", "3"});
    EXPECT_EQ(selector.selectedIndex(), 2);
    EXPECT_EQ(notified, 1);

    // Options count from zero and \"Level\" is option 0, so here each number stands at its own
    // index. Four options make 3 the last valid index, and a negative one is refused as well.
    EXPECT_EQ(selector.option(3), "3");
    EXPECT_THROW(static_cast<void>(selector.option(4)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(selector.option(-1)), std::out_of_range);
    selector.choose(40);
    EXPECT_EQ(selector.selectedIndex(), 40) << "an index without an option is stored as chosen";
}

}  // namespace
}  // namespace quellarion::scene
