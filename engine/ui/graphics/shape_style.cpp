#include "engine/ui/graphics/shape_style.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics/brush.h"

namespace engine {
namespace {

constexpr Color LipShade{0.68f, 0.68f, 0.78f, 1};
constexpr Color ShadowColor = Color::Hex(0x0A1030, 0.3f);
constexpr float GlossHeight = 0.42f;  ///< A share of the face's height, as is the next.
constexpr float GlossInset = 0.07f;
constexpr float MaxGlossInset = 6;
constexpr int MaxCornerSteps = 20;
constexpr int WorldCornerSteps = 8;

/// A colour that changes from bottom to top.
struct Shade {
    Color bottom, top;
};

/// Lays closed lines round a rounded rectangle and fills between them.
class Contours {
public:
    Contours(FlatMesh& mesh, const Rect& rect, Vec4 radius, float pixel) : _mesh(mesh), _rect(rect) {
        _radius = glm::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) / 2);
        const float largest = std::max({_radius.x, _radius.y, _radius.z, _radius.w});
        if (pixel > 0) _steps = std::clamp(CeilToInt(std::sqrt(largest / pixel) * 1.5f), 1, MaxCornerSteps);
    }

    /// The line `inset` inside the rim; gives its first vertex.
    std::uint32_t Add(float inset, Shade shade, float alpha = 1) {
        const auto first = std::uint32_t(_mesh.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const auto [center, radius] = Corner(corner, inset);
            for (int step = 0; step <= _steps; ++step) {
                const float angle = Pi - (float(corner) + float(step) / float(_steps)) * Pi / 2;
                AddVertex(center + radius * Vec2{std::cos(angle), std::sin(angle)}, shade, alpha);
            }
        }
        return first;
    }

    /// The same line, filled; gives its first vertex. The fill is a quad between the corners' centres, a quad along
    /// each side and a fan round each centre, so that no triangle is much longer than it is wide: the software
    /// renderer shades every block of pixels that a triangle touches, and a long thin one touches many.
    std::uint32_t AddFilled(float inset, Shade shade, float alpha = 1) {
        const std::uint32_t line = Add(inset, shade, alpha);
        const auto centers = std::uint32_t(_mesh.vertices.size());
        for (int corner = 0; corner < 4; ++corner) AddVertex(Corner(corner, inset).first, shade, alpha);
        _mesh.indices.insert(_mesh.indices.end(),
                             {centers, centers + 1, centers + 2, centers, centers + 2, centers + 3});
        const auto steps = std::uint32_t(_steps);
        for (std::uint32_t corner = 0; corner < 4; ++corner) {
            const std::uint32_t center = centers + corner, nextCenter = centers + (corner + 1) % 4;
            const std::uint32_t arc = line + corner * (steps + 1), nextArc = line + (corner + 1) % 4 * (steps + 1);
            const bool round = Corner(int(corner), inset).second > 0;
            if (round) {
                for (std::uint32_t step = 0; step < steps; ++step) {
                    _mesh.indices.insert(_mesh.indices.end(), {center, arc + step, arc + step + 1});
                }
            }
            if (round || Corner(int(corner + 1) % 4, inset).second > 0) {
                _mesh.indices.insert(_mesh.indices.end(), {center, arc + steps, nextArc, center, nextArc, nextCenter});
            }
        }
        return line;
    }

    void FillBetween(std::uint32_t a, std::uint32_t b) {
        for (std::uint32_t i = 0; i < Count(); ++i) {
            const std::uint32_t next = (i + 1) % Count();
            _mesh.indices.insert(_mesh.indices.end(), {a + i, a + next, b + next, a + i, b + next, b + i});
        }
    }

private:
    std::uint32_t Count() const { return 4 * std::uint32_t(_steps + 1); }

    /// The center and radius of a corner of the line `inset` inside the rim, clockwise from the top left.
    std::pair<Vec2, float> Corner(int corner, float inset) const {
        constexpr Vec2 Corners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        inset = std::min(inset, std::min(_rect.Width(), _rect.Height()) / 2);
        const float radius = std::max(_radius[corner] - inset, 0.f);
        return {_rect.Inset(inset + radius).At(Corners[corner]), radius};
    }

    void AddVertex(Vec2 point, Shade shade, float alpha) {
        point.y = std::min(point.y, ceiling);
        Color color = Lerp(shade.bottom, shade.top, (point.y - _rect.min.y) / _rect.Height());
        color.a *= alpha;
        _mesh.vertices.push_back({{point, 0}, {}, color});
    }

public:
    /// Vertices higher up are moved down to it. With all corners alike that cuts the filled shape off exactly there,
    /// as every triangle that reaches across it has upright sides.
    float ceiling = HUGE_VALF;

private:
    FlatMesh& _mesh;
    Rect _rect;
    Vec4 _radius;
    int _steps = WorldCornerSteps;
};

/// `hiddenAbove`: from there up, the solid part lies under something opaque, and is left out. The smoothed rim is
/// kept all round, for it shows through that thing's own.
void AddSolid(FlatMesh& mesh, const Rect& rect, Vec4 radius, Shade shade, float pixel, float softness = 0,
              float hiddenAbove = HUGE_VALF) {
    if (rect.IsEmpty()) return;
    Contours contours{mesh, rect, radius, pixel};
    // Square shapes keep hard edges, so that they meet each other and the screen's edge without a seam.
    const float fringe = radius == Vec4{0} ? 0 : pixel / 2;
    const float inset = fringe + softness;
    // Cut only where the top corners lie wholly above the cut, and all corners are alike.
    const bool alike = radius == Vec4{radius.x};
    const bool cut = alike && hiddenAbove <= rect.max.y - std::max(radius.x, inset) - pixel;
    contours.ceiling = cut ? hiddenAbove : HUGE_VALF;
    const std::uint32_t solid = contours.AddFilled(inset, shade);
    contours.ceiling = HUGE_VALF;
    if (inset > 0) contours.FillBetween(cut ? contours.Add(inset, shade) : solid, contours.Add(-fringe, shade, 0));
}

void AddRim(FlatMesh& mesh, const Rect& rect, Vec4 radius, float width, Color color, float pixel) {
    Contours contours{mesh, rect, radius, pixel};
    const Shade shade{color, color};
    const float fringe = std::min(pixel, width) / 2;
    const std::uint32_t outer = contours.Add(fringe, shade), inner = contours.Add(width - fringe, shade);
    contours.FillBetween(outer, inner);
    contours.FillBetween(outer, contours.Add(-fringe, shade, 0));
    contours.FillBetween(inner, contours.Add(width + fringe, shade, 0));
}

}  // namespace

void ShapeStyle::Build(FlatMesh& mesh, const Rect& rect, Color color, float pixel, bool seeThrough) const {
    const Vec4 corners = glm::min(radius, Vec4{std::min(rect.Width(), rect.Height()) / 2});
    if (hollow) return AddRim(mesh, rect, corners, outline, color, pixel);
    // An opaque shape hides what it lays under itself above its bottom corners: the shadow's and the lip's
    // pixels there are not painted. The outline and the body together cover all inside the smoothed rim when the
    // outline is opaque and at least two pixels wide.
    const bool opaque = color.a >= 1 && !seeThrough && softness == 0;
    const bool covered = opaque && (outline == 0 || (outline >= 2 * pixel && outlineColor.a >= 1));
    const auto above = [&](const Rect& cover, Vec4 coverCorners) {
        return cover.min.y + std::max(coverCorners.z, coverCorners.w) + pixel;
    };
    if (shadow > 0) {
        const Color dark = ShadowColor.WithAlpha(ShadowColor.a * color.a);
        AddSolid(mesh, rect.Moved({0, -shadow}), corners, {dark, dark}, pixel, 0,
                 covered ? above(rect, corners) : HUGE_VALF);
    }

    // The body reaches half-way under the outline, so no gap shows between them.
    const Rect body = rect.Inset(outline / 2);
    const Vec4 bodyCorners = corners - glm::min(corners, Vec4{outline / 2});
    const Rect face = body.Inset(Vec4{0, 0, 0, lip > 0 ? lip + outline / 2 : 0});
    if (lip > 0) {
        AddSolid(mesh, body, bodyCorners, {color * LipShade, color * LipShade}, pixel, 0,
                 opaque ? above(face, bodyCorners) : HUGE_VALF);
    }
    const Color tip = gradient > 0 ? Color{1, 1, 1, color.a} : Color{0, 0, 0, color.a};
    AddSolid(mesh, face, bodyCorners, {color, Lerp(color, tip, std::abs(gradient))}, pixel, softness);

    if (gloss > 0) {
        const float inset = outline / 2 + std::min(face.Height() * GlossInset, MaxGlossInset);
        Rect band = face.Inset(inset);
        band.min.y = band.max.y - face.Height() * GlossHeight;
        const Color light{1, 1, 1, gloss * color.a};
        AddSolid(mesh, band, bodyCorners - inset, {light.WithAlpha(light.a * 0.25f), light}, pixel);
    }
    if (outline > 0) AddRim(mesh, rect, corners, outline, outlineColor.WithAlpha(outlineColor.a * color.a), pixel);
}

}  // namespace engine
