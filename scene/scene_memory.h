#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUELLARION_POISON_FREE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLARION_POISON_FREE_BLOCKS 1
#endif
#endif
#ifdef QUELLARION_POISON_FREE_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace quellarion::scene {

// The memory of one scene's objects: their nodes and their lists of children come from it,
// so that the cards a list makes and drops by the thousand stay off the general heap. The
// scene holds it, and so does each node taken from it: it goes with the scene, or with the
// last object held past the scene. In sanitizer builds a block is poisoned while it is free,
// so that a read of a destroyed object is reported there as it is on the plain heap.
//
// It has the shape of std::pmr::unsynchronized_pool_resource, which was measured in its
// place: a select of the 286-card list took 174-178 us with it against 116-118 us with this,
// two fifths of it in the pool's search for a block's chunk. Here each block size up to
// kLargestPooled has a list of its free blocks, and new blocks are cut from chunks that go
// back to the heap when the memory goes. The scene runs on one thread: nothing takes a lock.
class SceneMemory final : public std::pmr::memory_resource {
public:
    // New memory, held once by the caller.
    static SceneMemory& make() { return *new SceneMemory; }
    SceneMemory(const SceneMemory&) = delete;
    SceneMemory& operator=(const SceneMemory&) = delete;

    void hold() { ++holders_; }
    void letGo() {
        if (--holders_ == 0) {
            delete this;
        }
    }

    // The thread that made this memory and its scene: the only one that may use them.
    [[nodiscard]] std::thread::id thread() const { return thread_; }

    // Blocks up to kLargestPooled come from the free list of their size rounded up to kGrain;
    // larger and more aligned ones from the heap. Inline and direct for the nodes of scene
    // objects, which are taken and given back by the thousand.
    [[nodiscard]] void* take(std::size_t bytes, std::size_t alignment) {
        if (bytes > kLargestPooled || alignment > kGrain) {
            return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        }
        std::vector<void*>& free = free_[classOf(bytes)];
        if (free.empty()) {
            return cut(blockBytes(bytes));
        }
        void* block = free.back();
        free.pop_back();
        unpoison(block, blockBytes(bytes));
        return block;
    }
    void give(void* block, std::size_t bytes, std::size_t alignment) {
        if (bytes > kLargestPooled || alignment > kGrain) {
            std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
            return;
        }
        std::vector<void*>& free = free_[classOf(bytes)];
        if (free.size() == free.capacity()) {
            makeRoomToGive(free);
        }
        poison(block, blockBytes(bytes));
        free.push_back(block);
    }

private:
    static constexpr std::size_t kGrain = alignof(std::max_align_t);
    static constexpr std::size_t kLargestPooled = 512;
    static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

    SceneMemory() = default;
    ~SceneMemory() override;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override { return take(bytes, alignment); }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        give(block, bytes, alignment);
    }
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    static std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    static std::size_t blockBytes(std::size_t bytes) { return (classOf(bytes) + 1) * kGrain; }
    void* cut(std::size_t blockBytes);
    [[gnu::noinline]] static void makeRoomToGive(std::vector<void*>& free);

#ifdef QUELLARION_POISON_FREE_BLOCKS
    static void poison(void* block, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(block, bytes); }
    static void unpoison(void* block, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(block, bytes); }
#else
    static void poison(void* /*block*/, std::size_t /*bytes*/) {}
    static void unpoison(void* /*block*/, std::size_t /*bytes*/) {}
#endif

    // The free blocks of each size, kept apart from the blocks: taking one reads none of them.
    std::array<std::vector<void*>, kLargestPooled / kGrain> free_;
    std::byte* uncut_ = nullptr;
    std::byte* chunkEnd_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::uint32_t holders_ = 1;
    std::thread::id thread_ = std::this_thread::get_id();
};

// A hold on scene memory that lets go as it ends.
struct LetGoOfMemory {
    void operator()(SceneMemory* memory) const { memory->letGo(); }
};
using HeldMemory = std::unique_ptr<SceneMemory, LetGoOfMemory>;

}  // namespace quellarion::scene
