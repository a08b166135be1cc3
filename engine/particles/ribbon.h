#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

enum class Phase;
template <class T, Phase When>
class Ticker;

/// A soft-edged band that turns to face the camera.
class Ribbon : public Drawable {
public:
    static void Describe(Type<Ribbon>& type);

    Bounds WorldBounds() const override;
    void Draw(Painter& painter, const Viewpoint& view) const override;

    float startWidth = 0.2f;  ///< World units.
    float endWidth = 0.2f;
    Color startColor;
    Color endColor;
    float core = 0;  ///< The share of its width that glows white.
    bool additive = false;

protected:
    struct Knot {
        Vec3 position;
        float along;         ///< 0 at the start, 1 at the end.
        bool joined = true;  ///< To the next knot.
    };

    /// In world space, from the start to the end.
    virtual std::vector<Knot> Knots() const = 0;
};

/// A ribbon through given points.
class LineRenderer : public Ribbon {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> positions;
    bool worldSpace = false;  ///< Otherwise the positions are in its object's space.

private:
    std::vector<Knot> Knots() const override;
};

/// A ribbon from its object back along the way it came.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();
    static void Describe(Type<TrailRenderer>& type);

    /// Forgets the way so far; for an object that has been put somewhere else.
    void Clear() { _marks.clear(); }

    float time = 0.25f;    ///< Seconds of game time that it reaches back.
    bool emitting = true;  ///< While off, what is there fades out where it lies.

private:
    template <class T, Phase When>
    friend class Ticker;

    struct Mark {
        Vec3 position;
        double time;
        bool startsPiece;  ///< Emission was off between the mark before and this one.
    };

    void OnEnable() override;
    bool Tick();
    std::vector<Knot> Knots() const override;

    std::vector<Mark> _marks;  ///< Oldest first.
    bool _wasEmitting = false;
    bool _ticking = false;
};

}  // namespace engine
