#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The build defines GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// The world's directions. Space is left-handed.
namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless given.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Empty until something is added.
struct Bounds {
    Vec3 min{HUGE_VALF};
    Vec3 max{-HUGE_VALF};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{0} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{0} : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// The smallest such box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
    /// Bit 0 of a corner's index stands for the high x, bit 1 for the high y and bit 2 for the high z.
    std::array<Vec3, 8> Corners() const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The `Lerp`s keep `t` between 0 and 1; `Mix` does not, for eases that overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color Mix(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
inline float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// Conversions that saturate, and give 0 for a NaN. `RoundToInt` rounds halves to even.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);
int SaturatingAdd(int a, int b);

float Length(Vec2 vector);
float Length(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// Degrees between two directions.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Degrees, applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 around);
/// The rotation whose forward is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
