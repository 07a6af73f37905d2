#include "scene/object.h"
#include "scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

namespace quellarion::scene {
namespace {

// Owners keep an object alive; watchers find it while an owner does and never after.
TEST(ObjectPtr, OwnersKeepTheObjectAndWatchersFindItOnlyWhileTheyDo) {
    ObjectPtr first = Object::make("Item");
    const WeakObjectPtr watcher = first;
    const WeakConstObjectPtr constWatcher = watcher;
    EXPECT_EQ(first.useCount(), 1U);

    ObjectPtr second = first;
    const ConstObjectPtr reader = second;
    EXPECT_EQ(first.useCount(), 3U);
    EXPECT_TRUE(reader == first);

    ObjectPtr moved = std::move(second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(moved.useCount(), 3U);
    EXPECT_EQ(moved->share().useCount(), 4U) << "the object itself hands out one more owner";

    first.reset();
    moved.reset();
    ASSERT_FALSE(watcher.expired()) << "one owner is left";
    EXPECT_EQ(watcher.lock()->name(), "Item");
    EXPECT_EQ(constWatcher.lock().get(), reader.get());
}

TEST(ObjectPtr, TheLastOwnerDestroysTheObjectAndItsWatchersEmpty) {
    ObjectPtr parent = Object::make("Parent");
    const WeakObjectPtr child = parent->addChild("Child").weak();
    const WeakObjectPtr watcher = parent;
    parent.reset();
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(watcher.lock(), nullptr);
    EXPECT_TRUE(child.expired()) << "its children go with it";
}

// An object may hold a watcher of itself (a button's operation that refers to its own
// object): its destruction lets the last watcher go while the object is still being torn
// down, and the node must be freed once, after that. The sanitizer build sees a second free.
TEST(ObjectPtr, AWatcherThatTheObjectsOwnDestructionLetsGoFreesTheNodeOnce) {
    Scene scene;
    Object& panel = scene.createRoot("Panel");
    Object& button = panel.addChild("Button");
    button.addButton([self = button.weak()] { static_cast<void>(self.lock()); });
    const WeakObjectPtr outside = panel.weak();
    scene.destroy(panel);
    scene.endFrame();
    EXPECT_TRUE(outside.expired());
    EXPECT_TRUE(scene.roots().empty());
}

// The counts are plain integers, sound on one thread only: a debug build stops at the first
// change made on another thread than the scene's, and names the object.
TEST(ObjectPtrDeathTest, ACountChangedOnAnotherThreadThanTheScenesStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Scene scene;
    Object& card = scene.createRoot("Card");
    EXPECT_DEATH(std::thread([&card] { static_cast<void>(card.share()); }).join(),
                 "scene object \"Card\": its owner or watcher count changed on a thread other than its scene's");
    const WeakObjectPtr watcher = card.weak();
    EXPECT_DEATH(std::thread([&watcher] { const WeakObjectPtr copy = watcher; }).join(), "\"Card\": its owner or watcher");
#endif
}

}  // namespace
}  // namespace quellarion::scene
