/*
 * Turns the shots of collected magazines and the damage done to the gates into one rocket count,
 * and shows it. A magazine that enters the trigger adds its fill count, while a gate hit works out
 * afresh the share earned by damage. Both paths then run UpdateGates and AdjustGateRockets, which
 * derive the gates and the line of rockets from the total. The animations only follow, as the
 * count has already risen when a magazine starts to tip.
 */
#include "game/runner/magazines/collector_behaviour.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/services/audio.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/magazines/collectable_magazine_behaviour.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float TipTime = 0.2f;
constexpr float ShakeRise = 0.5f;
constexpr float ShakeTime = 0.2f;
// One step up and one down, so the magazine ends at the height it started from. TipOut also
// divides the shots by this number.
constexpr int ShakeSteps = 2;
constexpr float DiscardX = -15;
constexpr float DiscardTime = 0.25f;
constexpr float ShrinkTime = 0.5f;
constexpr float RocketMoveTime = 0.5f;
constexpr float SunkRocketY = -2;

void DestroyAfter(Tween tween, SceneObject& object) {
    tween.OnComplete(&object, [&object] { object.Destroy(); });
}

}  // namespace

void GateRocketBehaviour::Describe(Type<GateRocketBehaviour>& type) {
    type.Field("renderer", &GateRocketBehaviour::renderer, ".");
}

Bounds GateRocketBehaviour::Bounds() const {
    return renderer->WorldBounds();
}

void CollectorBehaviour::Describe(Type<CollectorBehaviour>& type) {
    type.Required("gates", &CollectorBehaviour::gates)
        .Required("requiredRocketToFillPerGate", &CollectorBehaviour::requiredRocketToFillPerGate)
        .Required("requiredGateRocketCount", &CollectorBehaviour::requiredGateRocketCount)
        .Required("bucketDropPoint", &CollectorBehaviour::bucketDropPoint)
        .Required("gateRocketSpawnPoint", &CollectorBehaviour::gateRocketSpawnPoint)
        .Required("gateRocketPrefab", &CollectorBehaviour::gateRocketPrefab)
        .Field("spillSound", &CollectorBehaviour::spillSound)
        .Check(&CollectorBehaviour::Validate);
}

void CollectorBehaviour::CollectMagazine(Ref<CollectableMagazineBehaviour> mag) {
    // The list keeps a magazine from being counted again when it, or another of its colliders,
    // enters the trigger later.
    if (std::find(_magazines.begin(), _magazines.end(), mag) != _magazines.end()) return;
    _magazines.push_back(mag);

    SceneObject& magazine = mag->Object();
    // A tween still running, or the belt, would pull against the move to the drop point.
    tween::Kill(magazine);
    mag->ToggleMovement(false);
    // With nothing to tip out it just shrinks away, and the count stays as it is.
    if (mag->FillCount() == 0) return DestroyAfter(tween::Scale(magazine, 0, ShrinkTime).Ease(Ease::InBack), magazine);

    tween::Move(magazine, bucketDropPoint->Position(), TipTime);
    tween::Rotate(magazine, bucketDropPoint->EulerAngles(), TipTime).OnComplete(this, [this, mag] { TipOut(mag); });
    _collectedRocketCount += mag->FillCount();
    UpdateGates();
    AdjustGateRockets();
}

void CollectorBehaviour::OnStart() {
    // The 2 keeps the logarithm above 0 before any level is completed: log(2) is about 0.69.
    const float growth = std::log(float(PlayerData::CompletedLevelCount()) + 2);
    // Never 0, whatever the remote values are.
    _hp = std::max(1.f, std::ceil(GameConfig::SkillGateBaseHp() * growth * GameConfig::SkillGateHpGrowthFactor()));
    for (const Ref<GateBehaviour>& gate : gates) {
        gate->Collected.Subscribe(this, &CollectorBehaviour::OnGateCollected);
        gate->HitReceived.Subscribe(this, &CollectorBehaviour::OnGateHit);
    }
    UpdateGates();
}

void CollectorBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().GetLayer() != Layer::Named("CollectableMagazine")) return;
    if (const auto mag = other.Object().GetInParents<CollectableMagazineBehaviour>()) CollectMagazine(mag);
}

void CollectorBehaviour::Validate() const {
    // Catches both an empty gate list and a count per gate of 0 or less. AdjustGateRockets divides
    // by this product.
    if (RocketsToFill() <= 0) throw std::invalid_argument("a collector needs gates, and rockets to open them");
}

void CollectorBehaviour::OnGateHit(float dmg) {
    _totalDamageTaken += dmg;
    // Worked out from the total so that no fraction is lost between hits. With _hp 100 and 30
    // rockets to fill, two hits of 25 give 7 and then 15, where adding up truncated hits would
    // give 14.
    _collectedRocketCountByHit = TruncateToInt(_totalDamageTaken / _hp * RocketsToFill());
    UpdateGates();
    AdjustGateRockets();
}

void CollectorBehaviour::OnGateCollected() {
    for (const auto& rocket : _spawnedGateRockets) tween::MoveY(rocket->Object(), SunkRocketY, RocketMoveTime);
}

void CollectorBehaviour::UpdateGates() {
    for (int i = 0; i < int(gates.size()); ++i) {
        // The comparison is strict: with 10 rockets per gate, the first gate switches at 11 and
        // the second at 21.
        gates[i]->Toggle(requiredRocketToFillPerGate * (i + 1) < TotalCollectedRocketCount());
    }
}

void CollectorBehaviour::AdjustGateRockets() {
    const float fill = std::min(float(TotalCollectedRocketCount()) / RocketsToFill(), 1.f);
    // With 30 rockets to fill and 8 in line, a total of 14 gives 3.73, so 3 stand.
    const int wanted = TruncateToInt(fill * float(requiredGateRocketCount));
    if (wanted <= int(_spawnedGateRockets.size())) return;

    while (int(_spawnedGateRockets.size()) < wanted) {
        _spawnedGateRockets.push_back(gateRocketPrefab.Instantiate(gateRocketSpawnPoint));
        _spawnedGateRockets.back()->Object().SetLocalPosition(Vec3{0});
    }
    const float width = gateRocketPrefab->Bounds().Size().x;
    for (int i = 0; i < wanted; ++i) {
        // The oldest rocket moves furthest: three of them end 3, 2 and 1 widths from the spawn
        // point.
        tween::LocalMoveX(_spawnedGateRockets[i]->Object(), width * float(wanted - i), RocketMoveTime);
    }
}

void CollectorBehaviour::TipOut(Ref<CollectableMagazineBehaviour> mag) {
    Audio::Instance()->Play(spillSound);
    SceneObject& magazine = mag->Object();
    // Each step asks for half the shots, rounded up so that an odd one is not left over: 7 shots
    // make 4 and 4. Both steps get the same number because FillCount does not fall as shots drop.
    tween::MoveY(magazine, magazine.Position().y + ShakeRise, ShakeTime)
        .Loops(ShakeSteps, LoopType::Yoyo)
        .OnStepComplete(this, [mag] { mag->DropProjectiles(CeilToInt(double(mag->FillCount()) / ShakeSteps)); })
        .OnComplete(this, [mag] { DestroyAfter(tween::MoveX(mag->Object(), DiscardX, DiscardTime), mag->Object()); });
}

}  // namespace game
