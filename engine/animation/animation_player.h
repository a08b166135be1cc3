#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/pose_mixer.h"

namespace engine {

/// One figure's way through its controller: the parameters, the states that are fading in and out, the gestures.
class AnimationPlayer {
public:
    AnimationPlayer(Asset<AnimatorController> controller, SceneObject& root);

    /// Bools and triggers are 0 or 1. Throws when there is no such parameter.
    float& Parameter(ParameterId id);
    void Enter(const std::string& state, float fadeSeconds);
    const std::string& CurrentState() const { return *_layers.back().name; }

    /// Moves on and poses the figure. Returns the actions of the events that it has passed.
    std::vector<std::string> Advance(float seconds);
    void Hold(SceneObject& object) { _pose.Hold(object); }

private:
    struct Value {
        ParameterId id;
        float value;
    };
    struct Layer {
        const std::string* name;
        const AnimatorController::State* state;
        float fadeSeconds;
        float presence;  ///< From 0 to 1: how far it has replaced the layers before it.
        double plays = 0;
    };
    struct Gesture {
        const AnimationClip* clip;
        double plays = 0;
    };
    struct Share {
        const AnimationClip* clip;
        float weight;
    };

    void TakeTransition();
    void StartGestures();
    std::vector<Share> SharesOf(const AnimatorController::State& state);
    /// Returns the state's clip with the greatest share; null for a state without clips.
    const AnimationClip* PlayLayer(Layer& layer, float seconds, float weight);

    Asset<AnimatorController> _controller;
    PoseMixer _pose;
    std::vector<Value> _values;
    std::vector<Layer> _layers;  ///< The current state is the last.
    std::vector<Gesture> _gestures;
};

}  // namespace engine
