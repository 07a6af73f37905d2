#pragma once

#include "scene/errors.h"
#include "scene/object.h"

#include <memory>
#include <string>

namespace quellarion::scene {

// A non-owning reference to a scene object, as the scene layout sets it. It becomes
// empty when the object leaves the scene; using an empty one raises MissingPiece.
class Ref {
public:
    Ref() = default;
    Ref(Object& object) : object_(object.weak_from_this()) {}  // NOLINT: set by assignment in layouts

    [[nodiscard]] bool isSet() const { return !object_.expired(); }
    [[nodiscard]] Object* tryGet() const { return object_.lock().get(); }

    [[nodiscard]] Object& get(const char* what) const {
        if (Object* object = tryGet()) {
            return *object;
        }
        throw MissingPiece(std::string("reference not set: ") + what);
    }

private:
    std::weak_ptr<Object> object_;
};

}  // namespace quellarion::scene
