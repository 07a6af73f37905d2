#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace quellarion::scene {

class Object;

// How many hold a scene object and how many watch it, kept in its node just before it.
// The scene runs on one thread, so the counts are plain integers: a shared pointer's counts
// are atomic once the program has a second thread (the host always does), and a list of
// cards made and destroyed by the thousand paid for that on every object.
struct OwnerCounts {
    std::uint32_t owners = 1;
    std::uint32_t watchers = 0;
};

namespace object_node {

inline constexpr std::size_t kCountsSize = sizeof(OwnerCounts);

inline OwnerCounts& countsOf(const Object* object) {
    // The counts stand in the same node, just before the object (see Object::make).
    return *reinterpret_cast<OwnerCounts*>(reinterpret_cast<char*>(const_cast<Object*>(object)) - kCountsSize);
}

// The last owner let go: destroys the object, and frees its node unless it is watched.
void destroy(const Object* object);
// The last watcher of a destroyed object let go: frees its node.
void free(const Object* object);

}  // namespace object_node

template <typename T>
class WeakObject;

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
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    SharedObject(SharedObject<U>&& other) noexcept : object_(other.release()) {}  // NOLINT: as above

    SharedObject& operator=(SharedObject other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~SharedObject() { reset(); }

    void reset() {
        T* object = std::exchange(object_, nullptr);
        if (object != nullptr && --object_node::countsOf(object).owners == 0) {
            object_node::destroy(object);
        }
    }

    [[nodiscard]] T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    [[nodiscard]] std::uint32_t useCount() const { return object_ ? object_node::countsOf(object_).owners : 0; }

private:
    friend class Object;
    template <typename>
    friend class SharedObject;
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
            ++object_node::countsOf(object_).owners;
        }
    }
    T* release() { return std::exchange(object_, nullptr); }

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
        OwnerCounts& counts = object_node::countsOf(object);
        if (--counts.watchers == 0 && counts.owners == 0) {
            object_node::free(object);
        }
    }

    [[nodiscard]] bool expired() const { return object_ == nullptr || object_node::countsOf(object_).owners == 0; }
    [[nodiscard]] SharedObject<T> lock() const {
        if (expired()) {
            return nullptr;
        }
        ++object_node::countsOf(object_).owners;
        return SharedObject<T>::adopt(object_);
    }

private:
    template <typename>
    friend class WeakObject;

    void watch() const {
        if (object_ != nullptr) {
            ++object_node::countsOf(object_).watchers;
        }
    }

    T* object_ = nullptr;
};

template <typename T, typename U>
bool operator==(const SharedObject<T>& a, const SharedObject<U>& b) {
    return a.get() == b.get();
}
template <typename T>
bool operator==(const SharedObject<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}

using ObjectPtr = SharedObject<Object>;
using ConstObjectPtr = SharedObject<const Object>;
using WeakObjectPtr = WeakObject<Object>;
using WeakConstObjectPtr = WeakObject<const Object>;

}  // namespace quellarion::scene
