#pragma once

#include "engine/scene/world.h"
#include "framework/prelude.h"

namespace framework {

/// The base of a service of which the scene holds one: `class Audio : public Singleton<Audio>`.
template <class T>
class Singleton : public Component {
public:
    /// Finds it also on an inactive object. It is never created, so this is empty when the scene has none.
    static Ref<T> Instance() {
        Ref<T>& instance = *_instance;
        if (!instance) instance = World::Find<T>(Inactive::Include);
        return instance;
    }

private:
    static inline PerWorld<Ref<T>> _instance;
};

}  // namespace framework
