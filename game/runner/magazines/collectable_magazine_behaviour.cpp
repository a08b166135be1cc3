/*
 * Fills a magazine with the shots that hit it, and sends it to the side belt when it is full or
 * the runner touches it. ReceiveHit passes a shot to Catch, which seats a clone in the next slot
 * and turns the drum; the end of that turn, not the catch, finds the magazine full. `_fillCount`
 * picks the slot, `_onSideBelt` shuts out further hits and pickups, and `_canMove` starts the belt
 * once the hop is over.
 */
#include "game/runner/magazines/collectable_magazine_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text/text.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr int FullTurn = 360;
constexpr float DrumTurnTime = 0.1f;
constexpr float FlipRise = 0.5f;
constexpr float FlipRiseTime = 0.15f;
constexpr Vec3 FlippedAngles{0, 180, 0};
constexpr float FlipTime = 0.4f;
constexpr float HopSpeed = 25;
constexpr float HopRise = 0.125f;  ///< For each unit that it has to go.

}  // namespace

void ProjectileInMagazineData::Describe(Type<ProjectileInMagazineData>& type) {
    type.Field("localPosition", &ProjectileInMagazineData::localPosition)
        .Field("localScale", &ProjectileInMagazineData::localScale)
        .Field("localRotationEuler", &ProjectileInMagazineData::localRotationEuler);
}

void CollectableMagazineBehaviour::Describe(Type<CollectableMagazineBehaviour>& type) {
    using Self = CollectableMagazineBehaviour;
    type.Required("slots", &Self::slots)
        .Field("backsideSlots", &Self::backsideSlots)
        .Required("projectileDatas", &Self::projectileDatas)
        .Required("container", &Self::container)
        .Required("insideContainer", &Self::insideContainer)
        .Required("renderer", &Self::renderer)
        .Field("doubleSidedMat", &Self::doubleSidedMat)
        .Required("sideBeltWorldPosX", &Self::sideBeltWorldPosX)
        .Required("beltMovementSpeed", &Self::beltMovementSpeed)
        .Required("fillCountIndicator", &Self::fillCountIndicator)
        .Required("fillCountText", &Self::fillCountText)
        .Field("fillAudioSource", &Self::fillAudioSource, ".")
        .Field("fillSound", &Self::fillSound)
        .Field("collectSound", &Self::collectSound);
}

void CollectableMagazineBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> sender) {
    // Both checks are needed: during the last drum turn the magazine is full but not yet on the
    // belt.
    if (_onSideBelt || _fillCount == Capacity()) return;
    // A hit without a sender fills no slot but is still announced; a shot that has no seat here is
    // not.
    if (sender && !Catch(*sender)) return;
    HitReceived.Raise(value);
}

void CollectableMagazineBehaviour::GetCollected() {
    if (_onSideBelt) return;
    MoveToSideBelt();
    Vibrator::SoftImpact();
}

int CollectableMagazineBehaviour::Capacity() const {
    return int(slots.size() + (isDoubleSided ? backsideSlots.size() : 0));
}

Ref<SceneObject> CollectableMagazineBehaviour::GetSlot() const {
    if (_fillCount >= Capacity()) return {};
    const int front = int(slots.size());
    // Back slots count on from the front ones: with 6 in front, a count of 7 gives back slot 1.
    return _fillCount < front ? slots[_fillCount] : backsideSlots[_fillCount - front];
}

void CollectableMagazineBehaviour::CheckForDoubleSide() {
    isDoubleSided = PlayerData::PermaDoubleSidedCollectableMagazineEnabled();
    if (isDoubleSided) renderer->SetMaterial(doubleSidedMat);
}

void CollectableMagazineBehaviour::DropProjectiles(int count) {
    // A negative count drops nothing, and one that is too large drops them all.
    count = std::clamp(count, 0, int(_collectedProjectiles.size()));
    for (int i = 0; i < count; ++i) {
        const Ref<ProjectileBehaviour> shot = _collectedProjectiles[i];
        // An empty reference still uses up one of the count and is erased below with the rest.
        if (!shot) continue;
        shot->Object().SetParent(Object().Parent());
        Rigidbody& body = *shot->GetRigidbody();
        // Undoes what AddProjectileToSlot set on the seated copy, so that it can fall and collide.
        body.SetKinematic(false);
        body.SetInterpolated(true);
        body.useGravity = true;
        shot->GetCollider()->SetTrigger(false);
        shot->GetCollider()->SetEnabled(true);
        shot->Remove();
    }
    _collectedProjectiles.erase(_collectedProjectiles.begin(), _collectedProjectiles.begin() + count);
}

void CollectableMagazineBehaviour::OnStart() {
    fillCountIndicator->SetActive(true);
    fillCountText->SetText(std::to_string(_fillCount));
    CheckForDoubleSide();
    // A magazine that is already waiting on the lane gains its back side too.
    RunnerConfig::DoubleSidedMagazineActivated.Subscribe(this, &CollectableMagazineBehaviour::CheckForDoubleSide);
}

void CollectableMagazineBehaviour::OnPhysicsStep() {
    if (_canMove) Object().Move(axis::Forward * beltMovementSpeed * Time::Step);
}

bool CollectableMagazineBehaviour::Catch(ProjectileBehaviour& sender) {
    // A beam goes on, and a plain shot stands for it.
    const auto beam = sender.Object().Get<ContinuousProjectileBehaviour>();
    const ProjectileBehaviour& shot = beam ? *beam->CollectableMagazinePrefab() : sender;
    const auto seat = projectileDatas.find(shot.GetProjectileType());
    // Checked before anything changes, so a shot of an unlisted type is neither destroyed nor
    // counted.
    if (seat == projectileDatas.end()) return false;

    // Before the count goes up, so that only the last turn finds it full.
    _drumTurn.Complete();
    AddProjectileToSlot(shot, seat->second);
    // Only after the clone has been made from it.
    if (!beam) sender.Object().Destroy();

    TurnDrum();
    // True just for the shot that fills the last front slot; the next one goes to the back.
    if (isDoubleSided && _fillCount == int(slots.size())) ShowBackside();
    Audio::Instance()->Play(fillAudioSource, fillSound);
    Vibrator::Light();
    return true;
}

void CollectableMagazineBehaviour::AddProjectileToSlot(const ProjectileBehaviour& projectile,
                                                       const ProjectileInMagazineData& seat) {
    // GetSlot reads the count before it goes up, so the first shot gets slot 0. ReceiveHit has
    // already made sure that a slot is free.
    const Ref<SceneObject> object = projectile.Object().Clone(GetSlot());
    object->SetLocalPosition(seat.localPosition);
    object->SetLocalEulerAngles(seat.localRotationEuler);
    object->SetLocalScale(seat.localScale);

    const auto copy = object->Get<ProjectileBehaviour>();
    copy->ToggleTrail(false);
    copy->GetCollider()->SetEnabled(false);
    copy->GetRigidbody()->SetKinematic(true);
    copy->GetRigidbody()->SetInterpolated(false);

    _collectedProjectiles.push_back(copy);
    fillCountText->SetText(std::to_string(++_fillCount));
}

void CollectableMagazineBehaviour::TurnDrum() {
    // Whole degrees: 6 slots give 60. There must be at least one front slot, as this divides by
    // their number.
    const int step = FullTurn / int(slots.size());
    _drumTurn = tween::LocalRotate(insideContainer, {0, 0, step}, DrumTurnTime, RotateMode::LocalAxes)
                    .Ease(Ease::Linear)
                    .OnComplete(this, &CollectableMagazineBehaviour::OnDrumTurned);
}

void CollectableMagazineBehaviour::OnDrumTurned() {
    if (_fillCount < Capacity()) return;
    MagazineBecomeFull.Raise();
    // The runner may have collected it during the last turn, and the hop must not start twice.
    if (!_onSideBelt) MoveToSideBelt();
}

void CollectableMagazineBehaviour::ShowBackside() {
    // Read before the lift, so that the last step returns the container to where it began.
    const float restY = container->LocalPosition().y;
    tween::MakeSequence(container)
        .Append(tween::LocalMoveY(container, restY + FlipRise, FlipRiseTime))
        .Append(tween::Rotate(container, FlippedAngles, FlipTime).Ease(Ease::InOutBack))
        .Append(tween::LocalMoveY(container, restY, FlipRiseTime));
}

void CollectableMagazineBehaviour::MoveToSideBelt() {
    // Set first, so that hits and pickups during the hop are turned away.
    _onSideBelt = true;
    fillCountIndicator->SetActive(false);
    // A path or tween still running would pull against the hop.
    if (const auto path = Object().Get<TweenPath>()) path->Kill();
    tween::Kill(Object());

    const Vec3 start = Object().Position();
    // Time and height both grow with the way to go: 5 units take 0.2 seconds and rise 0.625.
    const float distance = std::abs(start.x - sideBeltWorldPosX);
    const float duration = distance / HopSpeed;
    // Up for the first half and down for the second, ending at y 0 whatever the starting height,
    // while the sideways move below spans both.
    tween::MakeSequence(Object())
        .Append(tween::MoveY(Object(), start.y + distance * HopRise, duration / 2).Ease(Ease::Linear))
        .Append(tween::MoveY(Object(), 0, duration / 2));
    tween::MoveX(Object(), sideBeltWorldPosX, duration).Ease(Ease::Linear).OnComplete(this, [this] {
        _canMove = true;
    });
    Audio::Instance()->Play(fillAudioSource, collectSound);
}

}  // namespace game
