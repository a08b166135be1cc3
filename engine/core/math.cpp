/*
 * Supplies the vector, rotation, bounds and rounding helpers on top of glm. Degenerate input
 * mostly gets a defined result instead of a NaN: short vectors normalize to zero, and the rotation
 * builders test for that zero. Angles go in and out in degrees and become radians only inside.
 */
#include "engine/core/math.h"

#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr float Tiny = 1e-6f;

// The clamp comes before the cast because converting an out-of-range double to int is undefined.
// NaN becomes 0.
int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp(value, double(Limits::min()), double(Limits::max())));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Up is no use for a nearly vertical direction, as their cross product would shrink towards
    // zero.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? axis::Up : axis::Forward, direction));
}

}  // namespace

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Empty bounds have no meaningful center or extents to transform.
    if (IsEmpty()) return {};
    const Vec3 center{matrix * Vec4{Center(), 1}};
    const Vec3 extents = Extents();
    Vec3 reach{0};
    // Absolute values add up the farthest reach along each world axis. A quarter turn about y
    // takes extents of 1, 2, 3 to 3, 2, 1. The box encloses the turned one and may be larger than
    // its contents need.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3{matrix[i]}) * extents[i];
    return {center - reach, center + reach};
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three bits of `i` pick the sides: 5 is max x, min y, max z.
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return Mix(from, to, Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, and a `length` of 0 yields NaN;
    // both end as 0. Otherwise -30 over 360 gives 330.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // Takes the shorter way round: from 350 to 10 is 20, from 10 to 350 is -20. A half turn is
    // always +180.
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    return Saturate(value);
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbor: 2.5 gives 2 and 3.5 gives 4.
    return Saturate(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so it is clamped instead of overflowing.
    return Saturate(double(a) + b);
}

float Length(Vec2 vector) {
    return glm::length(vector);
}

float Length(Vec3 vector) {
    return glm::length(vector);
}

float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > Tiny ? vector / length : Vec2{0};
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > Tiny ? vector / length : Vec3{0};
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this needs no unit vectors and cannot leave its domain through
    // rounding.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, from 0 to 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    // Applied right to left: z first, then x, then y. `EulerAngles` relies on this order.
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so x stays within 90 degrees of level. The angles can therefore
    // differ from those given to `Euler` while the rotation is the same: 100, 0, 0 comes back as
    // 80, 180, 180.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    // Without the test, a rounding error just below zero would show as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < Tiny ? 0 : Repeat(angle * RadToDeg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 direction = Normalized(around);
    return direction == Vec3{0} ? Quat{} : glm::angleAxis(degrees * DegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to `forward` no sideways axis exists, so the shortest turn from forward
    // is used.
    if (x == Vec3{0}) return FromToRotation(axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the formula below shrinks to a zero quaternion, and any
    // perpendicular axis serves for the half turn.
    if (cosine < Tiny - 1) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle as a quaternion needs: at a right angle w and the cross product
    // both have length 1, which is 45 degrees.
    return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For a `maxDegrees` of 0 or more, equal rotations return early, so the division never sees a
    // zero angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the basis columns means that a point is scaled first, then rotated, then moved.
    return {Vec4{basis[0] * scale.x, 0}, Vec4{basis[1] * scale.y, 0}, Vec4{basis[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace engine
