#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/rect.h"

namespace engine {

/// Triangles in a graphic's own plane.
struct FlatMesh {
    /// `uv` runs from the top left.
    void AddQuad(const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    void Append(const FlatMesh& other);
    /// Cuts away what lies behind the line through `point`; `normal` points to the side that stays.
    void Cut(Vec2 point, Vec2 normal);

    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What a graphic paints with: all that the objects above it have decided about its place and look.
struct Brush {
    /// Paints `mesh`, using it up.
    void Fill(FlatMesh&& mesh, const Texture* texture = nullptr) const;
    void FillGlyphs(FlatMesh mesh, const Texture& field, const GlyphStyle& style) const;
    /// A screen pixel in the graphic's units; 0 in the world, where it is not known.
    float Pixel() const;

    Painter* painter = nullptr;
    Paint paint;
    Mat4 matrix{1};
    float alpha = 1;
    bool onScreen = false;
    bool greyed = false;  ///< It belongs to a control that cannot be used.
};

/// The largest rectangle with the proportions of `shape` in the middle of `rect`.
Rect FitInside(const Rect& rect, Vec2 shape);

}  // namespace engine
