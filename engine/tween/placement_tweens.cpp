/*
 * Builds the tweens that move, turn and scale a scene object. A `Channel` ties a getter of
 * `SceneObject` to its setter, so one helper serves both world and local space, and the public
 * functions mostly pick a channel and a helper. `LaunchProperty` takes a getter, a setter and an
 * end value; `Launch` takes a function that yields the start and one that applies progress to it,
 * for motion that is more than a blend of two values.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/playback.h"

namespace engine::tween {
namespace {

/// One of an object's vectors. The pointer is safe because a tween runs only while its target lives.
template <auto Getter, auto Setter>
struct Channel {
    explicit Channel(const Ref<SceneObject>& target) : object(&*target) {}
    auto Get() const { return (object->*Getter)(); }
    void Set(auto value) const { (object->*Setter)(value); }

    SceneObject* object;
};

using WorldPosition = Channel<&SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = Channel<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using WorldRotation = Channel<&SceneObject::Rotation, &SceneObject::SetRotation>;
using LocalRotation = Channel<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;

Tween MoveAll(auto channel, Vec3 to, float duration) {
    return LaunchProperty(
        channel.object, [channel] { return channel.Get(); }, [channel](Vec3 value) { channel.Set(value); }, to,
        duration);
}

Tween MoveAxis(auto channel, int axis, float to, float duration) {
    const auto set = [channel, axis](float value) {
        // Reads the whole position afresh at each step and replaces one part, so that tweens on
        // the other axes can run at the same time without undoing each other.
        Vec3 position = channel.Get();
        position[axis] = value;
        channel.Set(position);
    };
    return LaunchProperty(
        channel.object, [channel, axis] { return channel.Get()[axis]; }, set, to, duration);
}

Tween Turn(auto channel, Vec3 degrees, float duration, RotateMode mode) {
    // Blends the angles as plain numbers, so 720 degrees makes two full turns. A quaternion holds
    // only the final orientation and would lose them.
    if (mode == RotateMode::Beyond360) {
        const auto get = [channel] {
            const Vec3 angles = EulerAngles(channel.Get());
            // Brings each start angle to its shortest form, 350 to -10, so that a turn to 90
            // covers 100 degrees and not 260 the other way.
            return Vec3{DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
        };
        return LaunchProperty(
            channel.object, get, [channel](Vec3 angles) { channel.Set(Euler(angles)); }, degrees, duration);
    }
    const auto apply = [channel, degrees, mode, to = Euler(degrees)](Quat from, float progress) {
        if (mode == RotateMode::LocalAxes) {
            // Here `degrees` is an amount to turn by, not a goal. Scaling the angles before
            // `Euler` keeps full turns: 360 at progress 0.5 has turned 180. Starting from `from`
            // each time keeps rounding errors from adding up.
            channel.Set(from * Euler(degrees * progress));
        } else {
            // `slerp` takes the shorter way round. The last step sets `to` itself, so the tween
            // ends without rounding error.
            channel.Set(progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress)));
        }
    };
    return Launch(
        channel.object, duration, [channel](bool) { return channel.Get(); }, apply);
}

// The start followed by the points to pass, with `length` the sum of the stretches between them.
struct Route {
    std::vector<Vec3> points;
    float length = 0;

    // Measures progress by distance, so speed does not depend on how the points are spaced. With
    // points at 0, 3 and 10 on a line, progress 0.5 is 5 ahead: the first stretch uses 3, and the
    // remaining 2 is 2/7 of the second. Progress outside 0 to 1, as from `Back`, stays at the ends
    // of the route.
    Vec3 At(float progress) const {
        if (progress >= 1) return points.back();
        float ahead = Clamp01(progress) * length;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float stretch = Distance(points[i - 1], points[i]);
            // `ahead` is never negative, so a stretch of length 0 fails this test and is never
            // divided by.
            if (ahead < stretch) return Mix(points[i - 1], points[i], ahead / stretch);
            ahead -= stretch;
        }
        // Reached when rounding leaves a little distance over after the last stretch.
        return points.back();
    }
};

Tween FollowRoute(auto channel, std::vector<Vec3> points, float duration) {
    const auto begin = [channel, points = std::move(points)](bool relative) {
        Route route{{channel.Get()}};
        for (Vec3 point : points) {
            // Relative points count from the start, not from the point before: from 5, the points
            // 1 and 2 become 6 and 7. `point` is a copy, so the captured list stays unchanged.
            if (relative) point += route.points.front();
            // Has to come before the point is added, while `back` is still the previous one.
            route.length += Distance(route.points.back(), point);
            route.points.push_back(point);
        }
        return route;
    };
    return Launch(channel.object, duration, begin,
                  [channel](const Route& route, float progress) { channel.Set(route.At(progress)); });
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
    return MoveAll(WorldPosition{object}, to, duration);
}

Tween MoveX(Ref<SceneObject> object, float to, float duration) {
    return MoveAxis(WorldPosition{object}, 0, to, duration);
}

Tween MoveY(Ref<SceneObject> object, float to, float duration) {
    return MoveAxis(WorldPosition{object}, 1, to, duration);
}

Tween MoveZ(Ref<SceneObject> object, float to, float duration) {
    return MoveAxis(WorldPosition{object}, 2, to, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
    return MoveAll(LocalPosition{object}, to, duration);
}

Tween LocalMoveX(Ref<SceneObject> object, float to, float duration) {
    return MoveAxis(LocalPosition{object}, 0, to, duration);
}

Tween LocalMoveY(Ref<SceneObject> object, float to, float duration) {
    return MoveAxis(LocalPosition{object}, 1, to, duration);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
    // A bare pointer under the same rule as in `Channel`: the tween runs only while its target
    // lives.
    SceneObject* target = &*object;
    return LaunchProperty(
        target, [target] { return target->LocalScale(); }, [target](Vec3 scale) { target->SetLocalScale(scale); }, to,
        duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) {
    return Scale(object, Vec3{to}, duration);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(WorldRotation{object}, degrees, duration, mode);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(LocalRotation{object}, degrees, duration, mode);
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float duration) {
    const WorldPosition channel{object};
    const auto apply = [=](Vec3 from, float progress) {
        // `arc` is the place within the current jump, and 4 * arc * (1 - arc) is a parabola from 0
        // up to 1 and back. With 2 jumps, progress 0.25 gives arc 0.5 and the full height; at 0.5
        // it wraps to 0, on the ground. Fewer than one jump counts as one.
        const float arc = Repeat(Clamp01(progress) * float(std::max(jumps, 1)), 1);
        channel.Set(progress == 1 ? to : Mix(from, to, progress) + axis::Up * (4 * height * arc * (1 - arc)));
    };
    return Launch(
               object, duration, [channel](bool) { return channel.Get(); }, apply)
        .Ease(Ease::Linear);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration) {
    return FollowRoute(WorldPosition{object}, std::move(points), duration);
}

Tween LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float duration) {
    return FollowRoute(LocalPosition{object}, std::move(points), duration);
}

}  // namespace engine::tween
