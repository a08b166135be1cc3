#pragma once

#include <stdexcept>

#include "framework/prelude.h"

namespace framework {

class ComponentMissingException : public std::runtime_error {
public:
    ComponentMissingException() : std::runtime_error("Component not found and couldn't be applied.") {
        Log::Write(LogLevel::Info, what());
    }
};

namespace SceneObjectExtensions {

/// Throws `ComponentMissingException` when the object has no `T` and one cannot be made, as with an interface.
template <class T>
Ref<T> GetOrAddComponent(SceneObject& gameObj) {
    if (const Ref<T> found = gameObj.Get<T>()) return found;
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        return gameObj.Add<T>();
    } else {
        throw ComponentMissingException{};
    }
}

}  // namespace SceneObjectExtensions

namespace SceneObjectExtensionsHandler = SceneObjectExtensions;

}  // namespace framework
