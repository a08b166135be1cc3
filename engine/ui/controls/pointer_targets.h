#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The few objects of the screen canvases that catch the pointer.
class PointerTargets {
public:
    /// Has `object` looked at before the next search, by when all its components are there.
    void Consider(SceneObject& object);
    /// Those that are reached at a screen point, the uppermost first.
    std::vector<Ref<SceneObject>> At(Vec2 point);

private:
    void Update();

    std::vector<Ref<SceneObject>> _targets;
    std::vector<Ref<SceneObject>> _candidates;
};

/// `object`'s components that are a `T` and are switched on.
template <class T>
std::vector<Ref<T>> LiveComponents(const SceneObject& object) {
    std::vector<Ref<T>> found = object.GetAll<T>();
    std::erase_if(found, [](const Ref<T>& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return found;
}

}  // namespace engine
