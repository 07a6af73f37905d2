#include "scene/lookup.h"
#include "scene/ref.h"
#include "scene/scene.h"

#include <gtest/gtest.h>

namespace quellarion::scene {
namespace {

TEST(SceneSmoke, Builds) {
    Scene scene;
    Object& root = scene.createRoot("Root");
    root.addChild("A").addLabel("a");
    EXPECT_EQ(labelsUnder(root).size(), 1U);
}

}  // namespace
}  // namespace quellarion::scene
