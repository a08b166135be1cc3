#pragma once

#include <map>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

/// Sums weighted clips, and puts the sum on a figure's objects as a change to their rest pose.
class PoseMixer {
public:
    /// Finds the clip's objects below `root`. Throws when one is missing.
    void Bind(const AnimationClip& clip, SceneObject& root);
    /// Makes `Apply` put the object back to rest also where no clip moves it.
    void Hold(SceneObject& object);

    /// `time` runs from 0 to 1.
    void Add(const AnimationClip& clip, float time, float weight);
    /// Places the objects, and starts a new sum.
    void Apply();

private:
    struct Joint {
        Ref<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        // What no clip touches is left to tweens and game code.
        bool moves = false;
        bool turns = false;
        bool scales = false;
        Vec3 move{0};
        Quat turn{};
        Vec3 growth{0};
    };

    std::size_t JointOf(SceneObject& object);

    std::vector<Joint> _joints;
    std::map<const AnimationClip*, std::vector<std::size_t>> _jointsOfTracks;
};

}  // namespace engine
