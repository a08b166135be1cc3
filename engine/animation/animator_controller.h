#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/content.h"
#include "engine/core/enum.h"

namespace engine {

/// Keyframed motion of named objects. It is written as changes to their rest pose, so one clip suits many figures.
/// All times in it are fractions of its duration.
struct AnimationClip {
    struct Track {
        static void Describe(Type<Track>& type);

        Curve<Vec3> move;   ///< In the parent's space.
        Curve<Vec3> turn;   ///< Degrees about the object's own axes.
        Curve<Vec3> scale;  ///< A factor.
    };

    /// Calls a described action of the nearest component that has it, on the animator's object or above.
    struct Cue {
        static void Describe(Type<Cue>& type);

        float at = 0;
        std::string action;
    };

    static void Describe(Type<AnimationClip>& type);
    void Check() const;

    float duration = 1;  ///< Seconds.
    bool loop = false;
    std::map<std::string, Track> tracks;  ///< By the name of an object below the animator; "." is its own.
    std::vector<Cue> events;
};

ENGINE_ENUM(ParameterKind, Float, Bool, Trigger);

/// Which clips an animator plays, and when.
struct AnimatorController {
    struct BlendPoint {
        static void Describe(Type<BlendPoint>& type);

        Vec2 at{0};
        Asset<AnimationClip> clip;
    };

    /// One clip, or several mixed by how near two float parameters are to each clip's point. Those play in step.
    struct State {
        static void Describe(Type<State>& type);
        void Check() const;

        Asset<AnimationClip> clip;
        std::vector<std::string> blendBy;
        std::vector<BlendPoint> blend;
    };

    /// The first one in the list that is due is taken.
    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string from;  ///< Empty means any state.
        std::string to;
        std::string when;    ///< A trigger that is set, a bool that is true or a float above `threshold`.
        std::string unless;  ///< A parameter for which that must not hold.
        float threshold = 0.1f;
        bool atEnd = false;  ///< Waits until the state has played through.
        float fade = 0.15f;  ///< Seconds.
    };

    static void Describe(Type<AnimatorController>& type);
    void Check() const;

    std::map<std::string, ParameterKind> parameters;
    std::map<std::string, State> states;
    std::string start;
    std::vector<Transition> transitions;
    /// By trigger: a clip that plays once on top of the state, like a flinch during a walk.
    std::map<std::string, Asset<AnimationClip>> gestures;
};

}  // namespace engine
