/*
 * Builds punches and shakes as a list of fading offsets from a start value. PunchScale and Shake
 * fill the list, and Swing turns it into a single linear tween that visits the offsets in turn and
 * ends at home. The start value is read when the tween begins, and each step is written as home
 * plus an offset, so frames do not add up errors.
 */
#include "engine/core/per_world.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/playback.h"

namespace engine::tween {
namespace {

/// Shakes are decoration, so they leave the game's random numbers alone.
PerWorld<RandomGenerator> jolts;

/// Counts the swings away from the start; the way home is one more.
int SwingCount(int vibrato, float duration) {
    // A vibrato of 10 over 0.5 seconds gives 5 - 1 = 4 swings out. Very short tweens still get
    // one.
    return std::max(int(float(vibrato) * duration) - 1, 1);
}

float Fading(int swing, int count) {
    // For a count of 4 the strengths are 1, 0.8, 0.6 and 0.4; the added 1 keeps the last above
    // zero.
    return 1 - float(swing) / float(count + 1);
}

/// Goes from the start value through `offsets` from it, and home. Each swing takes longer than the one before.
Tween Swing(Target target, Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> offsets, float duration) {
    offsets.insert(offsets.begin(), Vec3{0});
    offsets.emplace_back(0);
    auto apply = [set = std::move(set), offsets = std::move(offsets)](Vec3 home, float progress) {
        const auto swings = float(offsets.size() - 1);
        // Swing n takes n shares of the time. Five swings make 15 shares, so progress 0.5 is 7.5
        // shares in; less 1, 2 and 3, that leaves 1.5 of the 4 shares of swing 4.
        float ahead = Clamp01(progress) * swings * (swings + 1) / 2;
        std::size_t next = 1;
        while (next + 1 < offsets.size() && ahead > float(next)) ahead -= float(next++);
        set(home + Mix(offsets[next - 1], offsets[next], Eased(Ease::OutQuad, ahead / float(next))));
    };
    auto begin = [get = std::move(get)](bool) { return get(); };
    // Each swing is eased by itself above, so the whole must run evenly.
    return Launch(target, duration, std::move(begin), std::move(apply)).Ease(Ease::Linear);
}

// The getter holds a plain reference, so the same object must be the tween's target: playbacks
// stop calling once their target is gone.
Getter<Vec3> ScaleGetter(SceneObject& object) {
    return [&object] { return object.LocalScale(); };
}

Setter<Vec3> ScaleSetter(SceneObject& object) {
    return [&object](Vec3 scale) { object.SetLocalScale(scale); };
}

}  // namespace

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (int swing = 0, count = SwingCount(vibrato, duration); swing < count; ++swing) {
        // At a count of 4 and an elasticity of 0.5, the factors are 1, -0.4, 0.6 and -0.2.
        offsets.push_back(punch * Fading(swing, count) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(object, ScaleGetter(*object), ScaleSetter(*object), std::move(offsets), duration);
}

Tween Shake(Target target, Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration, int vibrato,
            float randomness) {
    std::vector<Vec3> offsets;
    float heading = jolts->Range(0.f, 360.f);
    for (int swing = 0, count = SwingCount(vibrato, duration); swing < count; ++swing) {
        // A randomness of 90 turns the heading by 90 to 270 degrees; 0 keeps the jolts on one
        // line.
        heading += 180 + jolts->Range(-randomness, randomness);
        const Vec3 direction = Euler(0, jolts->Range(-randomness, randomness), heading) * axis::Right;
        offsets.push_back(direction * strength * Fading(swing, count));
    }
    return Swing(target, std::move(get), std::move(set), std::move(offsets), duration);
}

Tween ShakeScale(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, ScaleGetter(*object), ScaleSetter(*object), strength, duration, vibrato, randomness);
}

Tween ShakePosition(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato, float randomness) {
    SceneObject& target = *object;
    return Shake(
        target, [&target] { return target.LocalPosition(); }, [&target](Vec3 at) { target.SetLocalPosition(at); },
        strength, duration, vibrato, randomness);
}

}  // namespace engine::tween
