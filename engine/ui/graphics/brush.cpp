/*
 * Builds and cuts flat triangle meshes and hands them to the painter. Both fill methods copy the
 * brush's paint, set their texture on the copy and pass through `Submit`, which applies matrix,
 * greying and alpha to the vertices themselves. A mesh is therefore spent once it has been filled.
 */
#include "engine/ui/graphics/brush.h"

namespace engine {
namespace {

/// What a picture is multiplied by on a control that cannot be used.
constexpr Color GreyedPictureShade{0.72f, 0.72f, 0.76f, 1};

/// A cool grey; white stays nearly white and dark outlines stay dark, so labels can still be read.
Color Greyed(Color color) {
    // White becomes 0.88, 0.92, 1 and black becomes 0, 0, 0.06.
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return {light * 0.88f, light * 0.92f, std::min(light * 0.97f + 0.06f, 1.f), color.a};
}

PaintVertex Between(const PaintVertex& a, const PaintVertex& b, float t) {
    return {Mix(a.position, b.position, t), Mix(a.uv, b.uv, t), Mix(a.color, b.color, t)};
}

void Submit(const Brush& brush, FlatMesh& mesh, const Paint& paint) {
    if (mesh.indices.empty()) return;
    // A picture's own colours are in its texture, out of reach here, so greying can only multiply
    // them. Glyphs take their colour from the vertices and are greyed like plain shapes.
    const bool isPicture = paint.texture && !paint.glyphs;
    for (PaintVertex& vertex : mesh.vertices) {
        vertex.position = Vec3{brush.matrix * Vec4{vertex.position, 1}};
        if (brush.onScreen) vertex.position.z = 0;
        if (brush.greyed) vertex.color = isPicture ? vertex.color * GreyedPictureShade : Greyed(vertex.color);
        // Clamped before the multiplication, so that a colour alpha of 1.5 under a brush alpha of
        // 0.5 gives 0.5 and not 0.75.
        vertex.color.a = Clamp01(vertex.color.a) * brush.alpha;
    }
    brush.painter->Triangles(paint, mesh.vertices, mesh.indices);
}

}  // namespace

void FlatMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
    const auto first = std::uint32_t(vertices.size());
    // From the bottom left by way of the top left; `y` points up but `v` down, hence the flip.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        vertices.push_back({{rect.At(corner), 0}, uv.At({corner.x, 1 - corner.y}), color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FlatMesh::Append(const FlatMesh& other) {
    // The indices go first, as their shift is the vertex count before the insertion. `other` must
    // be a different mesh, since both loops read it while this one grows.
    for (const std::uint32_t index : other.indices) indices.push_back(index + std::uint32_t(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

// Clips each triangle on its own, which leaves 0, 3 or 4 corners, and fans them out into at most
// two triangles. The normal need not have unit length, because only ratios of distances are used.
void FlatMesh::Cut(Vec2 point, Vec2 normal) {
    FlatMesh kept;
    for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        const auto first = std::uint32_t(kept.vertices.size());
        for (std::size_t side = 0; side < 3; ++side) {
            const PaintVertex& from = vertices[indices[triangle + side]];
            const PaintVertex& to = vertices[indices[triangle + (side + 1) % 3]];
            const float a = glm::dot(Vec2{from.position} - point, normal);
            const float b = glm::dot(Vec2{to.position} - point, normal);
            if (a >= 0) kept.vertices.push_back(from);
            // One distance is negative and the other is not, so `a - b` cannot be zero. Distances
            // 3 and -1 cut the side at 0.75.
            if ((a >= 0) != (b >= 0)) kept.vertices.push_back(Between(from, to, a / (a - b)));
        }
        for (std::uint32_t last = first + 2; last < kept.vertices.size(); ++last) {
            kept.indices.insert(kept.indices.end(), {first, last - 1, last});
        }
    }
    *this = std::move(kept);
}

void Brush::Fill(FlatMesh&& mesh, const Texture* texture) const {
    Paint own = paint;
    own.texture = texture;
    Submit(*this, mesh, own);
}

void Brush::FillGlyphs(FlatMesh mesh, const Texture& field, const GlyphStyle& style) const {
    Paint own = paint;
    own.texture = &field;
    own.glyphs = true;
    own.glyphStyle = style;
    Submit(*this, mesh, own);
}

float Brush::Pixel() const {
    if (!onScreen) return 0;
    // A scale of 2 makes a pixel half a unit; the lower bound keeps the result finite for an
    // object scaled to nothing.
    return 1 / std::max({Length(Vec2{matrix[0]}), Length(Vec2{matrix[1]}), 1e-3f});
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    return Rect::Around(rect.Center(), shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y));
}

}  // namespace engine
