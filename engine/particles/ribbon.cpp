/*
 * Draws camera-facing bands through a row of knots. `Draw` and `WorldBounds` in the base class ask
 * the virtual `Knots` for points in world space, each with its share of the way along;
 * `LineRenderer` derives them from fixed positions and `TrailRenderer` from marks that its `Tick`
 * records. The knots are built anew at each call, so a trail goes on shrinking with game time even
 * when no marks are added.
 */
#include "engine/particles/ribbon.h"

#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/particles/particle_looks.h"
#include "engine/scene/ticker.h"

namespace engine {
namespace {

/// Across a ribbon, from edge to edge: where each row of vertices lies, and how solid it is.
struct Row {
    // Runs from -1 to 1, in half widths from the middle line.
    float side;
    float alpha;
};
// The middle 60% of the width is solid and fades to nothing at both edges.
constexpr Row Rows[] = {{-1, 0}, {-0.6f, 1}, {0.6f, 1}, {1, 0}};
constexpr std::uint32_t RowCount = std::size(Rows);

/// A trail's newest mark moves along with the object until it is this far from the one before.
constexpr float MarkSpacing = 0.5f;

}  // namespace

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Field("startWidth", &Ribbon::startWidth)
        .Field("endWidth", &Ribbon::endWidth)
        .Field("startColor", &Ribbon::startColor)
        .Field("endColor", &Ribbon::endColor)
        .Field("core", &Ribbon::core)
        .Field("additive", &Ribbon::additive)
        .Field("sortingOrder", &Ribbon::sortingOrder);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    // The width at a knot is a mix of the two, so half the larger one covers it whichever way the
    // band faces.
    const float reach = std::max(startWidth, endWidth) / 2;
    for (const Knot& knot : Knots()) {
        bounds.Add(knot.position - reach);
        bounds.Add(knot.position + reach);
    }
    return bounds;
}

void Ribbon::Draw(Painter& painter, const Viewpoint& view) const {
    const std::vector<Knot> knots = Knots();
    if (knots.size() < 2) return;

    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
    const Vec2 uv = LookSheet::White();
    const auto addBand = [&](float share, bool white) {
        for (std::size_t i = 0; i < knots.size(); ++i) {
            const Knot& knot = knots[i];
            // Every knot gets its vertices, but only one that is joined to a next knot gets
            // triangles, which leaves a gap between the pieces of a trail.
            const bool goesOn = i + 1 < knots.size() && knot.joined;
            const Vec3 before = i > 0 && knots[i - 1].joined ? knots[i - 1].position : knot.position;
            const Vec3 after = goesOn ? knots[i + 1].position : knot.position;
            // Perpendicular both to the band's run and to the line of sight, which turns the flat
            // side to the camera. Taking the run from the neighbours on both sides smooths the
            // bends.
            const Vec3 across = Normalized(glm::cross(after - before, view.position - knot.position)) *
                                (Mix(startWidth, endWidth, knot.along) * share / 2);
            Color color = Mix(startColor, endColor, knot.along);
            if (white) color = Color{}.WithAlpha(color.a);

            const auto first = std::uint32_t(vertices.size());
            for (const Row& row : Rows) {
                vertices.push_back({knot.position + across * row.side, uv, color.WithAlpha(color.a * row.alpha)});
            }
            // Three quads lead to the next knot's row. Adding `RowCount` finds that row only
            // because each knot pushes the same number of vertices, in order.
            for (std::uint32_t at = first; goesOn && at + 1 < first + RowCount; ++at) {
                indices.insert(indices.end(), {at, at + 1, at + RowCount, at + 1, at + RowCount + 1, at + RowCount});
            }
        }
    };
    addBand(1, false);
    // Added last, so that its triangles come after those of the coloured band.
    if (core > 0) addBand(core, true);

    Paint paint;
    paint.texture = &LookSheet::Picture();
    paint.blend = additive ? Blend::Additive : Blend::Alpha;
    painter.Triangles(paint, vertices, indices);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Ribbon>().Field("positions", &LineRenderer::positions).Field("worldSpace", &LineRenderer::worldSpace);
}

std::vector<Ribbon::Knot> LineRenderer::Knots() const {
    std::vector<Knot> knots;
    // At least 1, so a single point does not divide by zero; three points lie at 0, 0.5 and 1. The
    // size becomes a float before the subtraction, as an unsigned zero would wrap around.
    const float stretches = std::max(float(positions.size()) - 1, 1.f);
    for (const Vec3& position : positions) {
        knots.push_back({worldSpace ? position : Object().ToWorld(position), float(knots.size()) / stretches});
    }
    return knots;
}

TrailRenderer::TrailRenderer() {
    // Unlike a line, a trail by default narrows and fades out towards its old end.
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Ribbon>().Field("time", &TrailRenderer::time).Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    // Marks from before it was disabled would otherwise join the old place to the new one.
    Clear();
    Ticker<TrailRenderer, Phase::Particles>::Add(*this);
}

bool TrailRenderer::Tick() {
    if (!IsActiveAndEnabled()) return false;
    const double now = Time::Now();
    // One mark that is too old stays, for the tail to slide towards the next.
    std::size_t expired = 0;
    while (expired + 1 < _marks.size() && _marks[expired + 1].time < now - time) ++expired;
    // With a `time` of 0.25 at second 10, marks from 9.6, 9.7 and 9.8 lose only the first: 9.7 is
    // past the limit of 9.75 but still gives the tail its direction.
    _marks.erase(_marks.begin(), _marks.begin() + std::ptrdiff_t(expired));

    // Updated while emission is off too, so that the first mark after a pause is known to start a
    // new piece.
    const bool resumes = !std::exchange(_wasEmitting, emitting);
    if (!emitting) return true;
    const Mark mark{Object().Position(), now, resumes};
    const std::size_t count = _marks.size();
    // A mark that starts a piece is not replaced, since that would lose the flag and join the
    // pieces across the gap.
    if (!resumes && count >= 2 && !_marks.back().startsPiece &&
        Distance(_marks[count - 2].position, _marks.back().position) < MarkSpacing) {
        _marks.back() = mark;
    } else {
        _marks.push_back(mark);
    }
    return true;
}

std::vector<Ribbon::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    // Goes from the newest mark to the oldest, so the ribbon starts at the object. A `time` of
    // zero gives no knots and avoids the division.
    for (auto mark = _marks.rbegin(); mark != _marks.rend() && time > 0; ++mark) {
        const float along = float(Time::Now() - mark->time) / time;
        if (along <= 1) {
            knots.push_back({mark->position, along, !mark->startsPiece});
        } else {
            if (knots.empty()) break;
            const Knot& last = knots.back();
            // Cuts the tail where the age is exactly `time`. Between knots at 0.8 and 1.3 that is
            // 0.4 of the way, so the end slides smoothly and does not jump from mark to mark.
            knots.push_back({Mix(last.position, mark->position, InverseLerp(last.along, along, 1)), 1});
            break;
        }
    }
    return knots;
}

}  // namespace engine
