#include "scene/object_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace quellarion::scene {
namespace {

using PooledInts = std::vector<std::size_t, PooledAllocator<std::size_t>>;

// Growing through every size class and past the largest keeps the elements; the lists that
// the growth leaves behind go back to their own classes and serve the next lists.
TEST(ObjectPool, ArraysGrowThroughEverySizeClassAndTheirNodesAreReused) {
    for (int round = 0; round < 3; ++round) {
        std::vector<PooledInts> lists(5);
        for (std::size_t i = 0; i < 40; ++i) {
            for (std::size_t k = 0; k < lists.size(); ++k) {
                if (i < 4 * (k + 1) + 5) {
                    lists[k].push_back(i * 10 + k);
                }
            }
        }
        for (std::size_t k = 0; k < lists.size(); ++k) {
            ASSERT_EQ(lists[k].size(), std::min<std::size_t>(40, 4 * (k + 1) + 5));
            for (std::size_t i = 0; i < lists[k].size(); ++i) {
                ASSERT_EQ(lists[k][i], i * 10 + k);
            }
        }
    }
    if (QUELLARION_POOLED_NODES != 0) {
        const std::size_t* freed = nullptr;
        {
            PooledInts list(12);
            freed = list.data();
        }
        const PooledInts next(9);
        EXPECT_EQ(next.data(), freed) << "an array of the same class takes the node just given back";
    }
}

}  // namespace
}  // namespace quellarion::scene
