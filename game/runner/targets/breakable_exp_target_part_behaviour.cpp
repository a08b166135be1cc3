/*
 * Carries a knocked-off piece from launch to payment. Init has to run first, since it finds the
 * body and makes the trail that Launch uses. Launch starts one routine that waits for the piece to
 * settle, flies it to a point on the screen, adds its years to the bonus and removes it. Recycle
 * stops that routine, so a piece removed before the payment adds nothing.
 */
#include "game/runner/targets/breakable_exp_target_part_behaviour.h"

#include "engine/particles/ribbon.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr float FreeFlightTime = 0.5f;
constexpr float SettlingDrag = 0.25f;
constexpr float SettlingAngularDrag = 0.5f;
constexpr float RestSpeed = 0.1f;
constexpr float LowestHeight = -1;  ///< Below it, a piece has fallen off the lane.
constexpr float HomingTime = 0.25f;
constexpr float HomingDepth = 14;  ///< In front of the camera.
constexpr float ArrivalScale = 0.25f;

}  // namespace

void BreakableExpTargetPartBehaviour::Init(int exp, const Template<TrailRenderer>& partTrailPrefab) {
    _exp = exp;
    _body = Object().GetInChildren<Rigidbody>();
    _trail = partTrailPrefab.Instantiate(Object());
    _trail->startColor = _trail->endColor = Object().GetInChildren<MeshRenderer>()->CurrentMaterial().color;
    _trail->emitting = false;
}

bool BreakableExpTargetPartBehaviour::IsKinematic() const {
    return _body->IsKinematic();
}

void BreakableExpTargetPartBehaviour::Launch(Vec3 launchForce, Vec3 targetScreenPos) {
    // Under the level root, the piece no longer moves along with its former parent.
    Object().SetParent(SceneController::LevelRoot());
    _collectionScreenPos = targetScreenPos;
    _trail->emitting = true;
    // A kinematic body ignores forces, so this has to come before them.
    _body->SetKinematic(false);
    _body->AddForce(launchForce, ForceMode::VelocityChange);
    _body->AddTorque(launchForce);
    _journey = StartRoutine(SettleAndPay());
}

Routine BreakableExpTargetPartBehaviour::SettleAndPay() {
    co_await Seconds(FreeFlightTime);
    _body->drag = SettlingDrag;
    _body->angularDrag = SettlingAngularDrag;
    while (Length(_body->Velocity()) > RestSpeed && Object().Position().y > LowestHeight) co_await NextFrame();
    // From here on the flight sets the position itself, and physics must not pull against it.
    _body->SetKinematic(true);

    co_await FlyToCollectionPoint();
    // Once the level is on its way out, the bonus years are the next run's.
    if (!Object().IsDestroying()) YearItemData::SetBonusYears(SaturatingAdd(YearItemData::BonusYears(), _exp));
    Recycle();
}

Routine BreakableExpTargetPartBehaviour::FlyToCollectionPoint() {
    const Vec3 start = Object().Position();
    const Vec3 screenPoint{_collectionScreenPos.x, _collectionScreenPos.y, HomingDepth};
    // With a step of 0.02 seconds this takes 13 rounds: the last brings the timer to 0.26, which
    // is clamped to a share of 1, so the piece ends exactly on the point.
    for (float timer = 0; timer < HomingTime;) {
        timer += Time::Step;
        const float share = Clamp01(timer / HomingTime);
        // The world point is worked out anew in each step, so the piece still arrives at the right
        // spot on the screen if the camera moves.
        Object().SetPosition(Lerp(start, Camera::Main()->ScreenToWorldPoint(screenPoint), share));
        Object().SetLocalScale(Lerp(1, ArrivalScale, share));
        co_await PhysicsStep();
    }
}

void BreakableExpTargetPartBehaviour::Recycle() {
    _trail->emitting = false;
    _journey.Stop();
    tween::Kill(Object());
    Object().SetLocalScale(0);
    Object().Destroy();
}

}  // namespace game
