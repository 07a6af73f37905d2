#pragma once

#include "scene/errors.h"
#include "scene/object.h"

#include <string>
#include <string_view>

namespace quellarion::scene {

// A non-owning reference to a scene object, as the scene layout sets it. It is declared
// with the name of the field that holds it, so that using it while empty raises a
// MissingPiece that names it. It stays set while its object is marked for destruction, and
// becomes empty at the end of that frame, when the object goes (unless another owner holds it).
class Ref {
public:
    Ref() = default;
    explicit Ref(std::string_view name) : name_(name) {}
    Ref(Object& object) : object_(object.weak()) {}  // NOLINT: an unnamed reference, for tests
    Ref(const Ref&) = default;

    // The name belongs to the field: assigning changes what the reference refers to, never its name.
    Ref& operator=(const Ref& other) {
        object_ = other.object_;
        return *this;
    }
    Ref& operator=(Object& object) {
        object_ = object.weak();
        return *this;
    }
    ~Ref() = default;

    [[nodiscard]] std::string_view name() const { return name_; }
    [[nodiscard]] bool isSet() const { return !object_.expired(); }
    [[nodiscard]] Object* tryGet() const { return object_.lock().get(); }

    [[nodiscard]] Object& get() const {
        if (Object* object = tryGet()) {
            return *object;
        }
        throw MissingPiece("reference not set: " + std::string(name_.empty() ? "(unnamed)" : name_));
    }

private:
    std::string_view name_;
    WeakObjectPtr object_;
};

}  // namespace quellarion::scene
