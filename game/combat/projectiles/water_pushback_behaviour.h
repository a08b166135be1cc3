#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// Passes the push of water on to the whole of which its object is a part. Without a target, water moves nothing.
class WaterPushbackBehaviour : public Component {
public:
    static void Describe(Type<WaterPushbackBehaviour>& type);

    Ref<SceneObject> ActualTarget() const { return actualTarget; }

private:
    Ref<SceneObject> actualTarget;
};

/// Pushes hit receivers down the lane, and remembers how often each has been pushed for as long as it exists.
class WaterPushRegister {
public:
    /// What becomes of a push that is still under way when the next one comes.
    enum class Overlap { RunsOn, Ends };

    /// Does nothing to a year gate, to an object without a receiver of its own, or after `maxPushCount` + 1 pushes.
    void Push(SceneObject& touched, float distance, int maxPushCount, Overlap overlap);

private:
    struct Entry {
        Ref<SceneObject> target;
        int count = 0;
        Tween push;
    };

    Entry& EntryOf(Ref<SceneObject> target);

    std::vector<Entry> _entries;
};

}  // namespace game
