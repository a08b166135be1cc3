/*
 * Tweens hit receivers along z and counts the pushes for each target. Push first resolves the
 * object touched to what should move, so parts that name the same target share one count.
 */
#include "game/combat/projectiles/water_pushback_behaviour.h"

#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

constexpr float PushTime = 0.5f;

}  // namespace

void WaterPushbackBehaviour::Describe(Type<WaterPushbackBehaviour>& type) {
    type.Field("actualTarget", &WaterPushbackBehaviour::actualTarget);
}

void WaterPushRegister::Push(SceneObject& touched, float distance, int maxPushCount, Overlap overlap) {
    // The receiver and the layer are looked up on the object touched, not on the target that
    // moves.
    if (!touched.Get<IHitReceiver>() || touched.GetLayer() == Layer::Named("YearGate")) return;
    const Ref<WaterPushbackBehaviour> pushback = touched.Get<WaterPushbackBehaviour>();
    const Ref<SceneObject> target = pushback ? pushback->ActualTarget() : Ref<SceneObject>{touched};
    if (!target) return;

    Entry& entry = EntryOf(target);
    // Compared before it is raised: a limit of 4 lets the counts 0 to 4 through, which makes five
    // pushes.
    if (entry.count > maxPushCount) return;
    // Only the push: the target's own tweens may be what breaks or removes it.
    if (overlap == Overlap::Ends) entry.push.Kill();
    entry.push = tween::MoveZ(target, target->Position().z + distance, PushTime).Ease(Ease::OutSine);
    ++entry.count;
}

WaterPushRegister::Entry& WaterPushRegister::EntryOf(Ref<SceneObject> target) {
    // The returned reference holds until the next call, since erasing and adding can move the
    // entries.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.target; });
    for (Entry& entry : _entries) {
        if (entry.target == target) return entry;
    }
    return _entries.emplace_back(Entry{target, 0, {}});
}

}  // namespace game
