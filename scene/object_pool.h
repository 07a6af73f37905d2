#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace quellarion::scene {

// A free list of equal-sized nodes. Scene objects come and go by the thousand with every
// list the user builds; recycling their nodes keeps that off the general heap. The scene
// runs on one thread, so the list takes no lock. Sanitizer builds use the plain heap, so
// that a use after free of a scene object is still caught there.
template <std::size_t Size, std::size_t Align>
class NodeFreeList {
public:
    static void* take() {
        auto& free = nodes();
        if (free.empty()) {
            return ::operator new(Size, std::align_val_t{Align});
        }
        void* node = free.back();
        free.pop_back();
        // The nodes freed longest ago have left the cache: ask now for one taken a few
        // steps later, so that its lines arrive while this one is filled.
        constexpr std::size_t kAhead = 3;
        if (free.size() >= kAhead) {
            const char* ahead = static_cast<const char*>(free[free.size() - kAhead]);
            for (std::size_t line = 0; line < Size; line += 64) {
                __builtin_prefetch(ahead + line, 1);
            }
        }
        return node;
    }
    static void give(void* node) { nodes().push_back(node); }

private:
    static std::vector<void*>& nodes() {
        static std::vector<void*> free;
        return free;
    }
};

#if defined(__SANITIZE_ADDRESS__)
#define QUELLARION_POOLED_NODES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLARION_POOLED_NODES 0
#endif
#endif
#ifndef QUELLARION_POOLED_NODES
#define QUELLARION_POOLED_NODES 1
#endif

// Single nodes, and arrays of up to kLargestPooledArray elements in power-of-two classes (a
// card's list of children), come from the free lists; anything larger from the plain heap.
template <typename T>
struct PooledAllocator {
    using value_type = T;
    static constexpr std::size_t kLargestPooledArray = 32;

    PooledAllocator() = default;
    template <typename U>
    explicit PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (QUELLARION_POOLED_NODES == 0 || n > kLargestPooledArray) {
            return std::allocator<T>().allocate(n);
        }
        return static_cast<T*>(withClassOf(n, [](auto list) { return decltype(list)::take(); }));
    }
    void deallocate(T* p, std::size_t n) {
        if (QUELLARION_POOLED_NODES == 0 || n > kLargestPooledArray) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        withClassOf(n, [p](auto list) -> void* {
            decltype(list)::give(p);
            return nullptr;
        });
    }
    template <typename U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }

private:
    template <std::size_t Count>
    using ListOf = NodeFreeList<sizeof(T) * Count, alignof(T)>;

    // Calls use with the free list of the smallest class that holds n elements.
    template <typename Use>
    static void* withClassOf(std::size_t n, Use use) {
        if (n <= 1) {
            return use(ListOf<1>{});
        }
        if (n <= 2) {
            return use(ListOf<2>{});
        }
        if (n <= 4) {
            return use(ListOf<4>{});
        }
        if (n <= 8) {
            return use(ListOf<8>{});
        }
        if (n <= 16) {
            return use(ListOf<16>{});
        }
        return use(ListOf<kLargestPooledArray>{});
    }
};

}  // namespace quellarion::scene
