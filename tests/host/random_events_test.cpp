// Thousands of random events: clicks anywhere, clicks on controls, selector choices in
// and out of range, scrolling, Escape, and panels taken out of the scene. After every
// frame the app must still run, every list's cards must have unique names, and a list's
// height must be what its last completed build set: card count x card step - 10.

#include "app/layout.h"
#include "catalogue_app.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace quellarion::hosttest {
namespace {

using browser::GameManager;

constexpr int kEvents = 4000;
constexpr int kLongestRound = 600;
constexpr std::size_t kRowsPerTable = 24;

// A list as the test follows it: its card steps, and what the last frame left.
struct WatchedList {
    RefField container;
    std::vector<int> steps;
    scene::WeakObjectPtr object{};
    float height = 0.0F;
    scene::WeakObjectPtr firstCard{};
};

std::vector<WatchedList> watchedLists(const CatalogueApp& app) {
    std::vector<WatchedList> lists = {
        {&GameManager::padreWeapon, {1510}},     {&GameManager::padreArmor, {1310, 710}},
        {&GameManager::padreComputer, {510, 310}}, {&GameManager::padreVarios, {610, 510}},
        {&GameManager::padreMagic, {710, 510}},  {&GameManager::padreAumento, {710}},
        {&GameManager::padreTecno, {1210}},      {&GameManager::padreMedicalHibri, {710, 510}},
    };
    for (WatchedList& list : lists) {
        scene::Object& container = app.object(list.container);
        list.object = container.weak();
        list.height = container.rectSize()->sizeDelta.y;
    }
    return lists;
}

bool heightFits(float height, std::size_t cards, const std::vector<int>& steps) {
    return std::any_of(steps.begin(), steps.end(), [&](int step) {
        return height == static_cast<float>(static_cast<int>(cards) * step - 10);
    });
}

class RandomDriver {
public:
    RandomDriver(CatalogueApp& app, std::mt19937& random) : app_(app), random_(random) {}

    void step() {
        const int roll = uniform(0, 999);
        if (roll < 220) {
            clickAnywhere();
        } else if (roll < 520) {
            clickControl(Pick::Button);
        } else if (roll < 800) {
            clickControl(Pick::Selector);
        } else if (roll < 880) {
            chooseAnyIndexAnywhere();
        } else if (roll < 950) {
            scrollAList();
        } else if (roll < 992) {
            app_.pressEscape();
        } else {
            removeAPanel();
        }
        if (uniform(0, 40) == 0) {
            ASSERT_FALSE(app_.view.grab().isNull());
        }
    }

private:
    enum class Pick { Button, Selector };

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void clickAt(QPointF widgetPoint) {
        QTest::mouseClick(&app_.view, Qt::LeftButton, Qt::NoModifier, widgetPoint.toPoint());
    }

    void clickAnywhere() { clickAt(QPointF(uniform(0, app_.view.width() - 1), uniform(0, app_.view.height() - 1))); }

    // A click on a drawn control; an open popup takes it first, as it would a finger.
    void clickControl(Pick pick) {
        if (app_.view.popupOpen()) {
            const QRectF row = app_.view.popupOptionRect(uniform(0, 22));
            row.isEmpty() ? clickAnywhere() : clickAt(row.center());
            return;
        }
        std::vector<QRectF> targets;
        for (const host::Placed& item : app_.view.sceneGeometry().items) {
            const bool wanted = item.role == host::Role::Control &&
                                (pick == Pick::Button ? item.object->button() != nullptr
                                                      : item.object->selector() != nullptr);
            const QRectF visible = item.box.intersected(item.clip);
            if (wanted && !visible.isEmpty()) {
                targets.push_back(app_.view.toWidget(visible));
            }
        }
        if (targets.empty()) {
            clickAnywhere();
            return;
        }
        clickAt(targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))].center());
    }

    // Any selector of the scene, shown or not, gets any index, with or without an option.
    void chooseAnyIndexAnywhere() {
        std::vector<scene::Selector*> selectors;
        for (const auto& root : app_.scene.roots()) {
            collectSelectors(*root, selectors);
        }
        if (selectors.empty()) {
            return;
        }
        scene::Selector* selector = selectors[static_cast<std::size_t>(uniform(0, static_cast<int>(selectors.size()) - 1))];
        const int index = uniform(-3, static_cast<int>(selector->options().size()) + 5);
        app_.view.deliver([selector, index] { selector->choose(index); });
    }

    static void collectSelectors(scene::Object& object, std::vector<scene::Selector*>& found) {
        if (object.selector() != nullptr) {
            found.push_back(object.selector());
        }
        for (const auto& child : object.children()) {
            collectSelectors(*child, found);
        }
    }

    void scrollAList() {
        const host::SceneGeometry placed = app_.view.sceneGeometry();
        if (placed.lists.empty()) {
            clickAnywhere();
            return;
        }
        const host::ListView& list = placed.lists[static_cast<std::size_t>(uniform(0, static_cast<int>(placed.lists.size()) - 1))];
        if (uniform(0, 1) == 0) {
            app_.wheel(*list.container, uniform(-6, 6));
        } else {
            app_.drag(*list.container, uniform(-300, 300));
        }
    }

    void removeAPanel() {
        std::vector<scene::Object*> panels;
        for (const auto field : app::panelFields()) {
            if (scene::Object* panel = (app_.manager.*field).tryGet()) {
                panels.push_back(panel);
            }
        }
        if (panels.empty()) {
            return;
        }
        scene::Object* panel = panels[static_cast<std::size_t>(uniform(0, static_cast<int>(panels.size()) - 1))];
        app_.view.deliver([this, panel] { app_.scene.destroy(*panel); });
    }

    CatalogueApp& app_;
    std::mt19937& random_;
};

void checkList(WatchedList& list, bool frameFailed) {
    const auto container = list.object.lock();
    if (!container) {
        return;  // its panel left the scene
    }
    std::set<std::string> names;
    for (const auto& card : container->children()) {
        EXPECT_TRUE(names.insert(card->name()).second) << "two cards named " << card->name();
    }
    const std::size_t cards = container->children().size();
    const float height = container->rectSize()->sizeDelta.y;
    const scene::ObjectPtr first = cards == 0 ? nullptr : container->children().front();
    if (height != list.height) {
        // Only a completed build sets the height, and a completed build ends its event.
        EXPECT_FALSE(frameFailed) << container->name() << " changed height in a failed event";
        EXPECT_TRUE(heightFits(height, cards, list.steps)) << container->name() << ": " << height << " for " << cards;
    }
    if (!frameFailed && first != nullptr && first != list.firstCard.lock()) {
        EXPECT_TRUE(heightFits(height, cards, list.steps))
            << container->name() << ": new cards " << cards << " under height " << height;
    }
    list.height = height;
    list.firstCard = first;
}

bool nothingShown(const CatalogueApp& app) {
    return std::none_of(app.scene.roots().begin(), app.scene.roots().end(),
                        [](const auto& root) { return root->ownFlag(); });
}

// A round ends when nothing is left on screen (a panel that stopped an operation halfway
// may leave none shown); the next round starts a fresh app.
TEST(RandomEvents, TheAppSurvivesThousandsOfEventsWithConsistentLists) {
    std::mt19937 random(20260101);
    int failedFrames = 0;
    int builtFrames = 0;
    int rounds = 0;
    for (int event = 0; event < kEvents;) {
        CatalogueApp app(sampleTables(kRowsPerTable));
        RandomDriver driver(app, random);
        std::vector<WatchedList> lists = watchedLists(app);
        ++rounds;
        for (int inRound = 0; inRound < kLongestRound && event < kEvents && !nothingShown(app); ++inRound, ++event) {
            const std::size_t logged = app.platform.log.size();
            driver.step();
            const bool failed = app.platform.log.size() != logged;
            failedFrames += failed ? 1 : 0;
            for (WatchedList& list : lists) {
                const auto before = list.firstCard.lock();
                checkList(list, failed);
                builtFrames += !failed && list.firstCard.lock() != nullptr && before != list.firstCard.lock() ? 1 : 0;
            }
            ASSERT_TRUE(app.view.isVisible());
            if (testing::Test::HasFailure()) {
                FAIL() << "round " << rounds << ", event " << event;
            }
        }
    }
    // The walk must have met failing frames and many completed builds to mean anything.
    EXPECT_GT(failedFrames, 50);
    EXPECT_GT(builtFrames, 100);
    EXPECT_GT(rounds, 3);
}

}  // namespace
}  // namespace quellarion::hosttest
