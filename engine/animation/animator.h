#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/humanoid.h"
#include "engine/assets/content.h"
#include "engine/core/event.h"

namespace engine {

class AnimationPlayer;
struct AnimatorController;
enum class Phase;
template <class T, Phase When>
class Ticker;

/// Names an animator's parameter: `static constexpr ParameterId AttackAnimId{"Attack"};`.
struct ParameterId {
    constexpr ParameterId(const char* text) : name(text) {
        for (const char letter : name) hash = hash * 31 + static_cast<unsigned char>(letter);
    }

    std::string_view name;
    unsigned hash = 0;
};

/// Poses the objects below it from the clips of its controller, on game time. Disabled, it leaves them alone.
/// Using a parameter or a state that the controller lacks throws.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Describe(Type<Animator>& type);

    void SetFloat(ParameterId parameter, float value);
    void SetBool(ParameterId parameter, bool value);
    /// Stays set until a transition or a gesture uses it up.
    void SetTrigger(ParameterId parameter);
    float GetFloat(ParameterId parameter);

    /// Starts a state from its beginning, whatever the transitions say.
    void Play(std::string_view state, float fadeSeconds = 0);
    const std::string& CurrentState();

    /// Empty when the figure has no such bone.
    Ref<SceneObject> GetBoneTransform(HumanBodyBones bone);
    IkGoal& Goal(Limb limb) { return _humanoid.Goal(limb); }
    IkGaze& Gaze() { return _humanoid.Gaze(); }

    /// Raised each frame after the clips have posed the body and before the goals bend it: the time to set them.
    Event<> IkPass;

    Asset<AnimatorController> controller;
    float speed = 1;

private:
    template <class T, Phase When>
    friend class Ticker;

    void OnEnable() override;
    bool Tick();
    /// Made on first use; the pose at that moment is the rest pose.
    AnimationPlayer& Player();
    void CallAction(const std::string& name) const;

    std::unique_ptr<AnimationPlayer> _player;
    Humanoid _humanoid;
    bool _ticking = false;
};

}  // namespace engine
