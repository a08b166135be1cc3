/*
 * Reads curves from content and evaluates them between keys. Every form of content ends up as one
 * list of keys in order of time, which both ways of evaluating rely on. `At` mixes the two keys
 * around a time in a straight line, while `SmoothAt` adds slopes worked out from the neighbouring
 * stretches.
 */
#include "engine/animation/curve.h"

#include "engine/assets/describe.h"

namespace engine {
namespace {

template <class T>
bool IsOneValue(const ContentNode& node) {
    // A vector is itself written as a list, so its first item decides: `[0, 1, 0]` is one value,
    // `[[0, 1, 0], [0, 2, 0]]` is two keys. An empty list is no value and gives a curve without
    // keys.
    if (std::is_same_v<T, Vec3> && node.IsList()) return !node.items.empty() && node.items.front().IsNumber();
    return !node.IsList() && !node.IsObject();
}

/// The slope at a key between two stretches: none where the curve turns round, and never enough to overshoot.
float SharedSlope(float before, float after) {
    // The harmonic mean stays below twice the smaller slope: 1 and 3 give 2 * 3 / 4 = 1.5.
    // Requiring a positive product also keeps the sum from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

template <class T>
Curve<T> Curve<T>::Read(const ContentNode& node, ContentReader& reader) {
    Curve curve;
    if (IsOneValue<T>(node)) {
        curve._keys.push_back({0, reader.Read<T>(node)});
    } else if (node.IsList()) {
        // Five items make four stretches, with keys at 0, 0.25, 0.5, 0.75 and 1. The lower limit
        // of 1 stops a single item from dividing 0 by 0.
        const float stretches = std::max(float(node.items.size()) - 1, 1.f);
        for (const ContentNode& item : node.items) {
            curve._keys.push_back({float(curve._keys.size()) / stretches, reader.Read<T>(item)});
        }
    } else {
        // The map sorts the keys by time and leaves no two at the same time, so no stretch has
        // zero length.
        for (const auto& [time, value] : reader.Read<std::map<float, T>>(node)) {
            if (time < 0 || time > 1) node.Fail("a curve's times run from 0 to 1");
            curve._keys.push_back({time, value});
        }
    }
    return curve;
}

template <class T>
std::size_t Curve<T>::KeyAfter(float time) const {
    // Starts at 1 so that there is a key before the result, and stops at the last key for later
    // times. With keys at 0, 0.2 and 1, a time of 0.5 gives key 2.
    std::size_t key = 1;
    while (key + 1 < _keys.size() && _keys[key].time < time) ++key;
    return key;
}

template <class T>
T Curve<T>::At(float time, T otherwise) const {
    if (_keys.size() < 2) return _keys.empty() ? otherwise : _keys.front().value;
    const std::size_t next = KeyAfter(time);
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    return Mix(from.value, to.value, InverseLerp(from.time, to.time, time));
}

template <>
Vec3 Curve<Vec3>::Slope(std::size_t key, bool looping) const {
    const std::size_t last = _keys.size() - 1;
    if (!looping && (key == 0 || key == last)) return Vec3{0};
    const auto slopeInto = [this](std::size_t end) {
        return (_keys[end].value - _keys[end - 1].value) / (_keys[end].time - _keys[end - 1].time);
    };
    // When looping, the first and last keys both use the last stretch as before and the first as
    // after. Their slopes are therefore equal, and the motion runs on across the wrap.
    const Vec3 before = slopeInto(key == 0 ? last : key);
    const Vec3 after = slopeInto(key == last ? 1 : key + 1);
    return {SharedSlope(before.x, after.x), SharedSlope(before.y, after.y), SharedSlope(before.z, after.z)};
}

template <>
Vec3 Curve<Vec3>::SmoothAt(float time, Vec3 otherwise, bool looping) const {
    if (_keys.size() < 2) return At(time, otherwise);
    const std::size_t next = KeyAfter(time);
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float t = InverseLerp(from.time, to.time, time);
    // The slopes' share of a cubic Hermite curve. Its factor `t * (1 - t)` is 0 at both keys, so
    // their values are met exactly, and the stretch's length turns slope per unit of time into a
    // change of value.
    const Vec3 bend = Slope(next - 1, looping) * (1 - t) - Slope(next, looping) * t;
    return Mix(from.value, to.value, t * t * (3 - 2 * t)) + bend * (t * (1 - t) * (to.time - from.time));
}

// The bodies live here, so another value type needs its own line. `Slope` and `SmoothAt` are
// defined for `Vec3` alone.
template class Curve<float>;
template class Curve<Vec3>;
template class Curve<Color>;

}  // namespace engine
