#include "engine/render/plan/batch_list.h"

#include <algorithm>

namespace engine {
namespace {

/// Of the picture's width: a rectangle that falls short of an edge by less than half a pixel still covers it.
constexpr float EdgeTolerance = 1e-4f;
/// Smaller opaque triangles on the overlay are not worth keeping the world from: square pixels.
constexpr float SmallestOpaque = 200;

bool Covers(const Batch& batch, const Area& area) {
    return std::any_of(batch.areas.begin(), batch.areas.end(), [&](const Area& own) { return own.Overlaps(area); });
}

/// Whether paint hides what lies under it wherever its colour is opaque: plain, laid over, neither masked nor clipped.
bool HidesWhereOpaque(const Paint& paint) {
    return !paint.texture && paint.blend == Blend::Alpha && paint.stencil == Stencil::Ignore && !paint.clipped;
}

/// Whether the triangles fill their bounds with an opaque colour: two of them over the corners, split along a diagonal.
bool FillsBoundsOpaquely(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                         const Bounds& bounds) {
    // Corners are numbered by whether they lie right (1) and up (2).
    std::vector<int> corners;
    for (const PaintVertex& vertex : vertices) {
        const bool right = vertex.position.x == bounds.max.x, up = vertex.position.y == bounds.max.y;
        if (vertex.color.a < 1 || (!right && vertex.position.x != bounds.min.x) ||
            (!up && vertex.position.y != bounds.min.y)) {
            return false;
        }
        corners.push_back(int(right) | int(up) << 1);
    }
    // A triangle over three corners leaves out the fourth; two that leave out opposite ones fill the rectangle.
    int leftOut = 0;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int a = corners[indices[first]], b = corners[indices[first + 1]], c = corners[indices[first + 2]];
        if (a != b && b != c && a != c) leftOut |= 1 << (6 - a - b - c);
    }
    return (leftOut & 0b1001) == 0b1001 || (leftOut & 0b0110) == 0b0110;
}

}  // namespace

PackedColor Pack(Color color) {
    const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Area::Add(Vec4 clipPoint) {
    if (clipPoint.w <= 0) {
        *this = Area::Whole();
        return;
    }
    const Vec2 point = Vec2{clipPoint} / clipPoint.w;
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Batch& BatchList::Open(const BatchKey& key) {
    Batch& batch = _batches.emplace_back();
    batch.key = key;
    return batch;
}

Batch& BatchList::InAnyOrder(const BatchKey& key) {
    const auto [entry, isNew] = _indexByKey.try_emplace(key, _batches.size());
    return isNew ? Open(key) : _batches[entry->second];
}

Batch& BatchList::InOrder(const BatchKey& key, const Area& area) {
    // It may go back past every batch that it does not touch. The earliest fit leaves most room for what follows.
    Batch* fit = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->key == key) fit = &*batch;
        if (Covers(*batch, area)) break;
    }
    if (!fit) fit = &Open(key);
    fit->areas.push_back(area);
    return *fit;
}

Area BatchList::AreaOf(const Bounds& bounds) const {
    Area area;
    for (const Vec3& corner : bounds.Corners()) area.Add(_viewProjection * Vec4{corner, 1});
    return area;
}

void BatchList::Triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                          std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    Bounds bounds;
    for (const PaintVertex& vertex : vertices) bounds.Add(vertex.position);
    const Area area = AreaOf(bounds);
    if (!area.Overlaps(Area::Whole())) return;

    const bool inWorld = _space == Space::World;
    const float edge = 1 - EdgeTolerance;
    if (!inWorld && HidesWhereOpaque(paint)) {
        if (area.min.x <= -edge && area.max.x >= edge && area.min.y <= -edge &&
            FillsBoundsOpaquely(vertices, indices, bounds)) {
            _opaqueBelow = std::max(_opaqueBelow, std::min(area.max.y + 1, 2.f) / 2);
        }
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const PaintVertex& a = vertices[indices[first]];
            const PaintVertex& b = vertices[indices[first + 1]];
            const PaintVertex& c = vertices[indices[first + 2]];
            const Vec2 ab = Vec2{b.position - a.position}, ac = Vec2{c.position - a.position};
            if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1 ||
                std::abs(ab.x * ac.y - ab.y * ac.x) < 2 * SmallestOpaque) {
                continue;
            }
            _opaque.insert(_opaque.end(), {Vec2{a.position}, Vec2{b.position}, Vec2{c.position}});
        }
    }
    BatchKey key;
    key.texture = paint.texture;
    key.glyphs = paint.glyphs;
    key.glyphShadows = paint.glyphs && paint.glyphStyle.shadowShift > 0;
    key.onTop = paint.onTop || !inWorld;
    key.stencil = paint.stencil;
    if (paint.stencil != Stencil::Ignore) key.stencilValue = paint.stencilValue;
    key.clipped = paint.clipped && !inWorld;
    if (key.clipped) key.clip = {paint.clipMin.x, paint.clipMin.y, paint.clipMax.x, paint.clipMax.y};
    Batch& batch = InOrder(key, area);

    const auto first = std::uint32_t(batch.vertices.size());
    for (const std::uint32_t index : indices) batch.indices.push_back(first + index);
    const GlyphStyle& glyph = paint.glyphStyle;
    const PackedColor outline = Pack(glyph.outlineColor);
    const Vec4 style{glyph.edge, key.glyphShadows ? glyph.shadowShift : glyph.outlineEdge, paint.blend == Blend::Alpha,
                     float(inWorld)};
    for (const PaintVertex& vertex : vertices) {
        const Vec3 position = inWorld ? vertex.position : Vec3{Vec2{vertex.position}, 0};
        batch.vertices.push_back({position, vertex.uv, Pack(vertex.color), outline, style});
    }
}

}  // namespace engine
