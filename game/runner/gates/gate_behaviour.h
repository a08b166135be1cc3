#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/runner/gates/gate_type.h"
#include "game/runner/player/collectable.h"

namespace engine {
class AudioSource;
class Image;
class MeshRenderer;
class ParticleSystem;
class Sound;
class Text;
struct Material;
}  // namespace engine

namespace game {

class GateBarricadeBehaviour;

/// A frame across part of the lane with a number on it. Shots change the number, and walking through applies it once.
class GateBehaviour : public Component, public IHitReceiver, public ICollectable {
public:
    static void Describe(Type<GateBehaviour>& type);

    /// Runs when the gate starts, with an index of -1.
    void Initialize(int index);
    void Dispose();

    /// A blocked gate still changes its value; a barricaded one passes the hit on. Both raise `HitReceived`.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return !_collected; }
    Ref<Rigidbody> GetRigidbody() const override;
    SceneObject& StickingPlace() const override { return *root; }
    /// Does nothing while it is blocked or barricaded.
    void GetCollected() override;
    /// Unlocks or locks it, and shows that on its stars.
    void Toggle(bool toggle);

    int Index() const { return _index; }
    bool IsBlocked() const { return _blocked; }
    bool IsBarricaded() const;
    /// True while a "?" stands for the value.
    bool IsHidden() const { return surprise && !_surpriseRevealed; }
    /// What a hit adds to its value; 0 when that is nothing, or the hit's damage.
    float ValueChangePerHit() const { return valueChangeEnabled ? valueChangePerHit : 0; }
    /// False only greys it out.
    bool CanBeCollected() const { return _canBeCollected; }
    void SetCanBeCollected(bool value);

    /// After its effect has been applied.
    Event<> Collected;

    GateType type = GateType::Power;
    float no = 0;  ///< Its value.

private:
    void OnStart() override { Initialize(-1); }
    void OnDestroy() override { Dispose(); }

    void OnSkillGateUpgradeActivated();
    void UpdateChangePerHitText();
    void UpdateValueText();
    void UpdateInfoText();
    void UpdateGateColor();
    void ShowHit();
    void Vanish();
    void PlayCollectSound() const;

    bool surprise = false;
    bool randomValue = false;
    std::array<int, 2> noRange{};  ///< From the first up to but not including the second.
    bool valueChangeEnabled = true;
    float valueChangePerHit = 0;             ///< With 0, a hit adds its damage.
    std::vector<Ref<GateBehaviour>> blocks;  ///< The rest of its row.
    Ref<GateBarricadeBehaviour> barricadeBehaviour;

    Ref<SceneObject> root;  ///< All that is seen of it.
    Ref<Text> noView;
    Ref<Text> infoView;
    Ref<SceneObject> valueChangePerHitParent;
    Ref<Text> changePerHitText;
    Asset<Material> green, red, gray, blue, orange;
    std::vector<Ref<MeshRenderer>> planeRenderers;
    std::vector<Ref<MeshRenderer>> gatePillars;
    std::vector<Ref<Image>> starIcons;
    Color activeColor;
    Color deactiveColor;
    Ref<SceneObject> padlock;  ///< Shown while `Toggle` has it locked.
    Color hitFlash{1, 1, 1, 0};
    Template<ParticleSystem> gateLineBoostPS;
    Ref<ParticleSystem> hitPs;
    Ref<AudioSource> audioSource;
    Asset<Sound> hitAudio, collectPositiveAudio, collectNegativeAudio, collectMoneyAudio;

    int _index = -1;
    bool _blocked = false;
    bool _collected = false;
    bool _surpriseRevealed = false;
    bool _canBeCollected = true;
    Tween _scaleTween;
    Tween _flashTween;
};

}  // namespace game
