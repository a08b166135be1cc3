/*
 * Turns a controller's states, transitions and gestures into one pose per frame. Advance first
 * lets the parameters pick a new state and start gestures, then plays the layers from newest to
 * oldest, adds the gestures, and applies the mixed pose once at the end. Entering a state puts a
 * layer on top, and older layers go once one above them is fully present. Times are counted in
 * plays of a clip, so 1.5 is halfway through the second play.
 */
#include "engine/animation/animation_player.h"

#include <stdexcept>

namespace engine {
namespace {

/// Adds the events from `from` up to but not including `to`, both counted in plays of the clip.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<std::string>& actions) {
    for (const AnimationClip::Cue& cue : clip.events) {
        // For a loop this is the first time the cue comes up at or after `from`. With a cue at
        // 0.25 and a step from 1.9 to 2.3 it is 2.25, so the action is due. A cue is reported at
        // most once per call, even if the step spans several plays.
        const double next = clip.loop ? std::max(std::ceil(from - cue.at), 0.0) + cue.at : cue.at;
        if (from <= next && next < to) actions.push_back(cue.action);
    }
}

}  // namespace

AnimationPlayer::AnimationPlayer(Asset<AnimatorController> controller, SceneObject& root)
    : _controller(std::move(controller)) {
    // The ids point at the names inside the controller, which `_controller` has to keep alive.
    for (const auto& [name, kind] : _controller->parameters) _values.push_back({name.c_str(), 0});
    for (const auto& [name, state] : _controller->states) {
        if (state.clip) _pose.Bind(*state.clip, root);
        for (const auto& point : state.blend) _pose.Bind(*point.clip, root);
    }
    for (const auto& [trigger, clip] : _controller->gestures) _pose.Bind(*clip, root);
    Enter(_controller->start, 0);
}

float& AnimationPlayer::Parameter(ParameterId id) {
    for (Value& value : _values) {
        if (value.id.hash == id.hash && value.id.name == id.name) return value.value;
    }
    throw std::invalid_argument("the animator has no parameter \"" + std::string{id.name} + '"');
}

void AnimationPlayer::Enter(const std::string& state, float fadeSeconds) {
    const auto found = _controller->states.find(state);
    if (found == _controller->states.end()) throw std::invalid_argument("the animator has no state \"" + state + '"');
    // Without a fade the layer is fully present at once, so Advance never divides by a fade of 0.
    _layers.push_back({&found->first, &found->second, fadeSeconds, fadeSeconds > 0 ? 0.f : 1.f});
}

void AnimationPlayer::TakeTransition() {
    const Layer& current = _layers.back();
    for (const AnimatorController::Transition& transition : _controller->transitions) {
        const auto holds = [&](const std::string& name) { return Parameter(name.c_str()) > transition.threshold; };
        if (!transition.from.empty() && transition.from != *current.name) continue;
        if (transition.atEnd && current.plays < 1) continue;
        if (!transition.when.empty() && !holds(transition.when)) continue;
        if (!transition.unless.empty() && holds(transition.unless)) continue;

        // The trigger is spent only here, after the other conditions have passed; until then it
        // stays set. A trigger may also restart the state that is playing.
        if (!transition.when.empty() && _controller->parameters.at(transition.when) == ParameterKind::Trigger) {
            Parameter(transition.when.c_str()) = 0;
        } else if (transition.to == *current.name && !transition.atEnd) {
            continue;  // A condition that stays true would restart the state each frame.
        }
        return Enter(transition.to, transition.fade);
    }
}

void AnimationPlayer::StartGestures() {
    for (const auto& [trigger, clip] : _controller->gestures) {
        if (std::exchange(Parameter(trigger.c_str()), 0.f) == 0) continue;
        // A gesture triggered again starts over instead of playing twice at once.
        std::erase_if(_gestures, [again = clip.Get()](const Gesture& gesture) { return gesture.clip == again; });
        _gestures.push_back({clip.Get()});
    }
}

std::vector<AnimationPlayer::Share> AnimationPlayer::SharesOf(const AnimatorController::State& state) {
    if (state.clip) return {{state.clip.Get(), 1}};
    std::vector<Share> shares;
    float total = 0;
    for (const AnimatorController::BlendPoint& point : state.blend) {
        const Vec2 offset = point.at - Vec2{Parameter(state.blendBy[0].c_str()), Parameter(state.blendBy[1].c_str())};
        const float squared = glm::dot(offset, offset);
        // The weight falls with the fourth power of the distance: points at distances 1 and 2 get
        // shares of about 0.94 and 0.06. The small addend keeps the division finite when the
        // parameters hit a point exactly.
        total += shares.emplace_back(Share{point.clip.Get(), 1 / (squared * squared + 1e-8f)}).weight;
    }
    for (Share& share : shares) share.weight /= total;
    return shares;
}

const AnimationClip* AnimationPlayer::PlayLayer(Layer& layer, float seconds, float weight) {
    const std::vector<Share> shares = SharesOf(*layer.state);
    float duration = 0;
    for (const Share& share : shares) duration += share.clip->duration * share.weight;
    // The length is the weighted mean, so clips of 1 and 2 seconds with equal shares take 1.5
    // seconds and stay in step. A state without length gains a whole play per call, so its `atEnd`
    // transitions can fire on the next one.
    layer.plays += duration > 0 ? seconds / duration : 1;

    const Share* greatest = nullptr;
    for (const Share& share : shares) {
        const double time = share.clip->loop ? layer.plays - std::floor(layer.plays) : std::min(layer.plays, 1.0);
        _pose.Add(*share.clip, float(time), weight * share.weight);
        if (!greatest || share.weight > greatest->weight) greatest = &share;
    }
    return greatest ? greatest->clip : nullptr;
}

std::vector<std::string> AnimationPlayer::Advance(float seconds) {
    TakeTransition();
    StartGestures();

    std::vector<std::string> actions;
    // What newer layers leave to older ones. A layer at presence 0.25 takes 0.25 and the full one
    // beneath it 0.75.
    float left = 1;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (layer->presence < 1) layer->presence = Clamp01(layer->presence + seconds / layer->fadeSeconds);
        const double before = layer->plays;
        const AnimationClip* clip = PlayLayer(*layer, seconds, left * layer->presence);
        // States that are fading out still move but report no events.
        if (clip && layer == _layers.rbegin()) CollectEvents(*clip, before, layer->plays, actions);
        left *= 1 - layer->presence;
        if (layer->presence == 1) {
            // Drops the layers older than this one. The erasure invalidates the iterator, so the
            // loop has to end here.
            _layers.erase(_layers.begin(), std::prev(layer.base()));
            break;
        }
    }

    for (Gesture& gesture : _gestures) {
        const double before = std::exchange(gesture.plays, gesture.plays + seconds / gesture.clip->duration);
        CollectEvents(*gesture.clip, before, gesture.plays, actions);
        if (gesture.plays <= 1) _pose.Add(*gesture.clip, float(gesture.plays), 1);
    }
    // Removed only after the last step's events are collected, so a cue at the very end is still
    // reported.
    std::erase_if(_gestures, [](const Gesture& gesture) { return gesture.plays > 1; });

    _pose.Apply();
    return actions;
}

}  // namespace engine
