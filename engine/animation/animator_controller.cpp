/*
 * Describes how clips and controllers are laid out in content, and checks the rules that a field's
 * type cannot express. Each `Describe` maps names in content to members and marks those that must
 * be present; three of them also register a `Check`. The checks throw `std::invalid_argument`, and
 * the controller's check makes sure that names used in one table exist in another.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/describe.h"

namespace engine {
namespace {

// Works for any table looked up by name, here states and parameters; `what` only words the
// message.
template <class Table>
void Expect(const Table& table, const std::string& name, const char* what) {
    if (!table.contains(name)) throw std::invalid_argument(std::string{"there is no "} + what + " \"" + name + '"');
}

}  // namespace

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("move", &Track::move).Field("turn", &Track::turn).Field("scale", &Track::scale);
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
    type.Required("at", &Cue::at).Required("action", &Cue::action);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("duration", &AnimationClip::duration)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events)
        .Check(&AnimationClip::Check);
}

void AnimationClip::Check() const {
    if (duration <= 0) throw std::invalid_argument("a clip's duration must be above 0");
    for (const Cue& cue : events) {
        // Both ends are allowed. The time is a fraction of the clip, so an event halfway through a
        // 4 second clip is written as 0.5, not 2.
        if (cue.at < 0 || cue.at > 1) throw std::invalid_argument("an event's time runs from 0 to 1");
    }
}

void AnimatorController::BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Required("at", &BlendPoint::at).Required("clip", &BlendPoint::clip);
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field("clip", &State::clip)
        .Field("blendBy", &State::blendBy)
        .Field("blend", &State::blend)
        .Check(&State::Check);
}

void AnimatorController::State::Check() const {
    // Without blend points `blendBy` must be empty, and with them it must hold exactly two names,
    // one for each axis of a point. One name beside three points compares 1 with 2 and throws, as
    // does a clip together with a blend.
    if (blendBy.size() != (blend.empty() ? 0 : 2) || (clip && !blend.empty())) {
        throw std::invalid_argument(R"(a state has either a "clip", or a "blend" and two parameters in "blendBy")");
    }
}

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    // Only the target is required. What is left out keeps the member's initial value, such as a
    // threshold of 0.1 and a fade of 0.15 seconds.
    type.Field("from", &Transition::from)
        .Required("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("unless", &Transition::unless)
        .Field("threshold", &Transition::threshold)
        .Field("atEnd", &Transition::atEnd)
        .Field("fade", &Transition::fade);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters)
        .Required("states", &AnimatorController::states)
        .Required("start", &AnimatorController::start)
        .Field("transitions", &AnimatorController::transitions)
        .Field("gestures", &AnimatorController::gestures)
        .Check(&AnimatorController::Check);
}

// Looks up each reference by name and stops at the first that is missing. Only a parameter's
// presence is tested, not its `ParameterKind`.
void AnimatorController::Check() const {
    Expect(states, start, "state");
    for (const auto& [name, state] : states) {
        for (const std::string& parameter : state.blendBy) Expect(parameters, parameter, "parameter");
    }
    for (const Transition& transition : transitions) {
        // An empty name is a valid choice here and in the two conditions below, so it is not
        // looked up.
        if (!transition.from.empty()) Expect(states, transition.from, "state");
        Expect(states, transition.to, "state");
        if (!transition.when.empty()) Expect(parameters, transition.when, "parameter");
        if (!transition.unless.empty()) Expect(parameters, transition.unless, "parameter");
    }
    for (const auto& [trigger, clip] : gestures) Expect(parameters, trigger, "parameter");
}

}  // namespace engine
