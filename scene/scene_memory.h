#pragma once

#include <sanitizer/asan_interface.h>  // its poisoning does nothing outside sanitizer builds

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <thread>

namespace quellarion::scene {

// The memory of one scene's objects: their nodes and their lists of children come from it,
// so that the cards a list makes and drops by the thousand stay off the general heap. The
// scene holds it, and so does each node taken from it: it goes with the scene, or with the
// last object held past the scene. In sanitizer builds a block is poisoned while it is free,
// so that a read of a destroyed object is reported there as it is on the plain heap.
//
// std::pmr::unsynchronized_pool_resource was measured in its place, in one alternated run: a
// select of the 286-card list took 172-175 us with it and 124-131 us with this (114-116 us
// with the program-wide free lists this replaced); two fifths of the select went to the
// pool's own allocate and deallocate. Here each size up to kLargestPooled has a list of its
// free blocks, linked through the blocks; new blocks are cut from buffers that go with it.
class SceneMemory final : public std::pmr::memory_resource {
public:
    // New memory, held once by the caller.
    static SceneMemory& make() { return *new SceneMemory; }

    void hold() { ++holders_; }
    void letGo() {
        if (--holders_ == 0) {
            delete this;
        }
    }

    // The thread that made this memory and its scene: the only one that may use them.
    [[nodiscard]] std::thread::id thread() const { return thread_; }

    // Called directly for the nodes, the class being final, so that taking one is inline.
    [[nodiscard]] void* take(std::size_t bytes, std::size_t alignment) {
        if (bytes > kLargestPooled || alignment > kGrain) {
            return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        }
        FreeBlock*& free = free_[classOf(bytes)];
        if (free == nullptr) {
            return uncut_.allocate(blockBytes(bytes), kGrain);
        }
        FreeBlock* block = free;
        ASAN_UNPOISON_MEMORY_REGION(block, blockBytes(bytes));
        free = block->next;
        return block;
    }
    void give(void* block, std::size_t bytes, std::size_t alignment) {
        if (bytes > kLargestPooled || alignment > kGrain) {
            std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
            return;
        }
        FreeBlock*& free = free_[classOf(bytes)];
        free = new (block) FreeBlock{free};
        ASAN_POISON_MEMORY_REGION(block, blockBytes(bytes));
    }

private:
    static constexpr std::size_t kGrain = alignof(std::max_align_t);
    static constexpr std::size_t kLargestPooled = 512;

    struct FreeBlock {
        FreeBlock* next;
    };

    SceneMemory() = default;
    ~SceneMemory() override = default;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override { return take(bytes, alignment); }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        give(block, bytes, alignment);
    }
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    static std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    static std::size_t blockBytes(std::size_t bytes) { return (classOf(bytes) + 1) * kGrain; }

    std::array<FreeBlock*, kLargestPooled / kGrain> free_{};
    std::pmr::monotonic_buffer_resource uncut_;
    std::uint32_t holders_ = 1;
    std::thread::id thread_ = std::this_thread::get_id();
};

// A hold on scene memory that lets go as it ends.
struct LetGoOfMemory {
    void operator()(SceneMemory* memory) const { memory->letGo(); }
};
using HeldMemory = std::unique_ptr<SceneMemory, LetGoOfMemory>;

}  // namespace quellarion::scene
