#pragma once

// Owners and watchers of scene objects, counted in each object's node.
//
// What holds:
// - A node is a header (the memory it came from, its owner count, its watcher count) and the
//   object just after it, in one block of that memory. Object::make and the scene make them.
// - The object lives while its owner count is above zero. The owner that brings it to zero
//   destroys the object; the count never rises again (Object::share and lock give nothing).
// - The node is freed once, when both counts are zero. An object's destruction holds a
//   watcher of its own while it runs, so that the watchers it lets go cannot free the node.
// - Each node holds its memory: the memory goes after its scene and its last node.
// - The counts are plain integers, as a shared pointer's are atomic once the program has a
//   second thread (the host always does), which every card made and destroyed paid for. So
//   every count changes on the thread that made the node's memory, its scene's thread: debug
//   builds check that at each change.

#include "scene/scene_memory.h"

#include <cstddef>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <utility>

namespace quellarion::scene {

class Object;

struct NodeHeader {
    SceneMemory* memory = nullptr;
    std::uint32_t owners = 1;
    std::uint32_t watchers = 0;
};

namespace object_node {

inline NodeHeader& headerOf(const Object* object) {
    return *reinterpret_cast<NodeHeader*>(reinterpret_cast<char*>(const_cast<Object*>(object)) - sizeof(NodeHeader));
}

// Stops the program: a count of `object` changed on another thread than its scene's.
[[noreturn]] void changedOffItsThread(const Object* object);

// The header of `object`, about to have a count changed.
inline NodeHeader& changing(const Object* object) {
    NodeHeader& header = headerOf(object);
#ifndef NDEBUG
    if (header.memory->thread() != std::this_thread::get_id()) {
        changedOffItsThread(object);
    }
#endif
    return header;
}

// The last owner let go: destroys the object, and frees its node unless it is watched.
void destroy(const Object* object);
// The last watcher of a destroyed object let go: frees its node.
void free(const Object* object);

}  // namespace object_node

// An owner of a scene object: the object lives while one owner does.
template <typename T>
class SharedObject {
    static_assert(std::is_same_v<std::remove_const_t<T>, Object>);

public:
    SharedObject() = default;
    SharedObject(std::nullptr_t) {}  // NOLINT: as a null pointer converts
    SharedObject(const SharedObject& other) : object_(other.object_) { retain(); }
    SharedObject(SharedObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    SharedObject(const SharedObject<U>& other) : object_(other.get()) {  // NOLINT: as pointers convert
        retain();
    }

    SharedObject& operator=(SharedObject other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~SharedObject() { reset(); }

    void reset() {
        T* object = std::exchange(object_, nullptr);
        if (object != nullptr && --object_node::changing(object).owners == 0) {
            object_node::destroy(object);
        }
    }

    [[nodiscard]] T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    [[nodiscard]] std::uint32_t useCount() const { return object_ ? object_node::headerOf(object_).owners : 0; }
    template <typename U>
    bool operator==(const SharedObject<U>& other) const {
        return object_ == other.get();
    }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    friend class Object;
    template <typename>
    friend class WeakObject;

    // Takes over an owner count already counted for `object`.
    static SharedObject adopt(T* object) {
        SharedObject owner;
        owner.object_ = object;
        return owner;
    }

    void retain() const {
        if (object_ != nullptr) {
            ++object_node::changing(object_).owners;
        }
    }

    T* object_ = nullptr;
};

// A watcher of a scene object: it finds the object while an owner holds it, and nothing after.
template <typename T>
class WeakObject {
public:
    WeakObject() = default;
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    WeakObject(const SharedObject<U>& owner) : object_(owner.get()) {  // NOLINT: as a weak pointer is made
        watch();
    }
    WeakObject(const WeakObject& other) : object_(other.object_) { watch(); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    WeakObject(const WeakObject<U>& other) : object_(other.object_) {  // NOLINT: as pointers convert
        watch();
    }
    WeakObject(WeakObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    WeakObject& operator=(WeakObject other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~WeakObject() { reset(); }

    void reset() {
        T* object = std::exchange(object_, nullptr);
        if (object == nullptr) {
            return;
        }
        NodeHeader& header = object_node::changing(object);
        if (--header.watchers == 0 && header.owners == 0) {
            object_node::free(object);
        }
    }

    [[nodiscard]] bool expired() const { return object_ == nullptr || object_node::headerOf(object_).owners == 0; }
    [[nodiscard]] SharedObject<T> lock() const {
        if (expired()) {
            return nullptr;
        }
        ++object_node::changing(object_).owners;
        return SharedObject<T>::adopt(object_);
    }

private:
    template <typename>
    friend class WeakObject;

    void watch() const {
        if (object_ != nullptr) {
            ++object_node::changing(object_).watchers;
        }
    }

    T* object_ = nullptr;
};

using ObjectPtr = SharedObject<Object>;
using ConstObjectPtr = SharedObject<const Object>;
using WeakObjectPtr = WeakObject<Object>;
using WeakConstObjectPtr = WeakObject<const Object>;

}  // namespace quellarion::scene
