#include "scene/scene.h"
#include "scene/scene_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace quellarion::scene {
namespace {

// Growing through every block size and past the largest pooled one keeps the elements; the
// blocks that growth leaves behind serve the next lists.
TEST(SceneMemory, BlocksOfEverySizeKeepTheirContentsAndFreedOnesServeTheNext) {
    const HeldMemory memory(&SceneMemory::make());
    for (int round = 0; round < 3; ++round) {
        std::vector<std::pmr::vector<std::size_t>> lists;
        for (std::size_t k = 0; k < 5; ++k) {
            lists.emplace_back(memory.get());
        }
        for (std::size_t i = 0; i < 100; ++i) {
            for (std::size_t k = 0; k < lists.size(); ++k) {
                if (i < 20 * k + 9) {
                    lists[k].push_back(i * 10 + k);
                }
            }
        }
        for (std::size_t k = 0; k < lists.size(); ++k) {
            ASSERT_EQ(lists[k].size(), std::min<std::size_t>(100, 20 * k + 9));
            for (std::size_t i = 0; i < lists[k].size(); ++i) {
                ASSERT_EQ(lists[k][i], i * 10 + k);
            }
        }
    }
}

// The sanitizer build runs the same pool: a destroyed object's node is the next one's.
TEST(SceneMemory, ADestroyedObjectsNodeIsTakenByTheNextObject) {
    Scene scene;
    Object& first = scene.createRoot("First");
    const void* place = &first;
    scene.destroy(first);
    scene.endFrame();
    EXPECT_EQ(&scene.createRoot("Second"), place);
}

// The host may hold objects past the end of their scene: their nodes keep the scene's memory
// until the last of them lets go (the sanitizer build sees a read of freed memory, or a leak).
TEST(SceneMemory, ObjectsHeldPastTheirSceneKeepItsMemoryUntilTheLastLetsGo) {
    ObjectPtr card;
    WeakObjectPtr label;
    {
        Scene scene;
        Object& list = scene.createRoot("List");
        card = list.addChild("Card").share();
        label = card->addChild("Label").weak();
        card->addChild("Other").addLabel("text");
    }
    EXPECT_EQ(card->scene(), nullptr);
    ASSERT_EQ(card->children().size(), 2U);
    EXPECT_EQ(card->children()[1]->label()->text, "text");
    card->addChild("Late").addLabel("added after the scene");
    EXPECT_EQ(card->children().size(), 3U);
    card.reset();
    EXPECT_TRUE(label.expired()) << "the watcher alone keeps the last node, then frees it and the memory";
}

// An object made outside any scene has memory of its own; a scene object placed under it keeps
// its scene's memory, past that scene's end.
TEST(SceneMemory, AnObjectMadeOutsideAScenesMemoryOutlivesTheScenesObjectsPlacedUnderIt) {
    const ObjectPtr outside = Object::make("Outside");
    outside->addChild("Own");
    {
        Scene scene;
        Object& moved = scene.createRoot("Moved");
        moved.addChild("Below").addLabel("kept");
        scene.setParentKeepWorld(moved, *outside);
        EXPECT_EQ(moved.scene(), nullptr);
    }
    ASSERT_EQ(outside->children().size(), 2U);
    EXPECT_EQ(outside->children()[1]->children()[0]->label()->text, "kept");
}

#if defined(__SANITIZE_ADDRESS__)
#define QUELLARION_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLARION_ADDRESS_SANITIZER 1
#endif
#endif

// Free pooled memory is poisoned: reading a destroyed object's node is reported as a read of
// poisoned memory, as a read of freed heap memory would be.
TEST(SceneMemoryDeathTest, AReadOfAFreedPooledNodeIsReported) {
#ifndef QUELLARION_ADDRESS_SANITIZER
    GTEST_SKIP() << "poisoning is on in the sanitizer build only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Scene scene;
    Object& card = scene.createRoot("Card");
    card.addChild("Label");
    const Object* freed = card.children().front().get();
    scene.destroy(card);
    scene.endFrame();
    EXPECT_DEATH(
        {
            const volatile bool shown = freed->ownFlag();
            static_cast<void>(shown);
        },
        "use-after-poison");
#endif
}

}  // namespace
}  // namespace quellarion::scene
