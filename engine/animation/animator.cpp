/*
 * Drives an animated figure each frame and turns clip events into calls on components. Parameter
 * and state calls go to a player that is built on first use, so they work before the first tick.
 * `Tick` then runs a fixed order: the clips pose the body, `IkPass` listeners set goals, the
 * humanoid bends the pose, and last the clips' actions are called.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_player.h"
#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/scene/ticker.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Required("controller", &Animator::controller).Field("speed", &Animator::speed);
}

void Animator::SetFloat(ParameterId parameter, float value) {
    Player().Parameter(parameter) = value;
}

void Animator::SetBool(ParameterId parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetTrigger(ParameterId parameter) {
    SetFloat(parameter, 1);
}

float Animator::GetFloat(ParameterId parameter) {
    return Player().Parameter(parameter);
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    Player().Enter(std::string{state}, fadeSeconds);
}

const std::string& Animator::CurrentState() {
    return Player().CurrentState();
}

Ref<SceneObject> Animator::GetBoneTransform(HumanBodyBones bone) {
    // Called for its side effect: the bones are looked up while the player is being made, and
    // before that each one is empty.
    Player();
    return _humanoid.Bone(bone);
}

AnimationPlayer& Animator::Player() {
    if (_player) return *_player;
    _player = std::make_unique<AnimationPlayer>(controller, Object());
    // Must come before the loop below, which reads the bones found here.
    _humanoid.FindBones(Object());
    // Goals and ragdolls move bones that no clip does, and those must find their way back too.
    for (const HumanBodyBones name : EnumValues<HumanBodyBones>()) {
        if (const auto bone = _humanoid.Bone(name)) _player->Hold(*bone);
    }
    return *_player;
}

void Animator::OnEnable() {
    Ticker<Animator, Phase::Animation>::Add(*this);
}

bool Animator::Tick() {
    if (!IsActiveAndEnabled()) return false;
    // The names are held in a local list and called only after `Solve`, so an action sees the
    // finished pose and may change state without disturbing this walk.
    const std::vector<std::string> actions = Player().Advance(Time::Delta() * speed);
    IkPass.Raise();
    _humanoid.Solve(Object());
    for (const std::string& action : actions) Guard(GetHandle(), [&] { CallAction(action); });
    return true;
}

void Animator::CallAction(const std::string& name) const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            const ComponentType* type = TypeRegistry::Global().Find(typeid(component));
            if (const auto* action = type ? type->FindAction(name) : nullptr) {
                // The entry was found by the component's dynamic type, so the call needs the
                // address of the whole object, which a cast to `void*` gives even when `Component`
                // is not its first base.
                return action->call(dynamic_cast<void*>(&component));
            }
        }
    }
    throw std::invalid_argument("no component has the action \"" + name + "\" that an animation event calls");
}

}  // namespace engine
