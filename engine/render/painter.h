#pragma once

#include <cstdint>
#include <span>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

ENGINE_ENUM(Blend, Alpha, Additive);

struct PaintVertex {
    Vec3 position{0};  ///< World units, or screen pixels from the bottom left on the overlay.
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// How glyphs are cut out of a single-channel distance field, in which larger values lie further inside.
struct GlyphStyle {
    float edge = 0.5f;               ///< The field's value at the rim of the face.
    float outlineEdge = 0.5f;        ///< Its value at the outer rim of the outline; `edge` for none.
    Color outlineColor{0, 0, 0, 1};  ///< Its alpha is multiplied by the vertex's.
    /// Above 0, a silhouette (`edge` and `outlineEdge` alike) over its own shadow: each pixel also shows, in the
    /// same colour, the field this much higher up, in texture coordinates.
    float shadowShift = 0;
};

enum class Stencil {
    Ignore,
    Push,     ///< No colour: raises the stencil where it equals `stencilValue` and alpha is at least a half.
    Pop,      ///< No colour: lowers it, likewise.
    Inside,   ///< Draws where it equals `stencilValue`.
    Outside,  ///< Draws where it does not.
};

/// How triangles are filled. They are never lit, and show from both sides.
struct Paint {
    const Texture* texture = nullptr;  ///< None is white. It must live until the frame is drawn.
    Blend blend = Blend::Alpha;
    bool glyphs = false;  ///< `texture` is a distance field, drawn as `glyphStyle` says.
    GlyphStyle glyphStyle;

    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;
    bool clipped = false;  ///< Overlay only: nothing is drawn outside `clipMin`..`clipMax`, in pixels.
    Vec2 clipMin{0};
    Vec2 clipMax{0};

    bool onTop = false;  ///< World only: nothing hides it. All paint in the world fades into the fog.
};

/// Takes triangles that are made afresh each frame. The result looks as if they were drawn in the order given;
/// calls that do not overlap on screen are merged freely, so many small calls are cheap.
class Painter {
public:
    virtual void Triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                           std::span<const std::uint32_t> indices) = 0;

    /// Four vertices to a quad, going round it.
    void Quads(const Paint& paint, std::span<const PaintVertex> vertices);

protected:
    ~Painter() = default;
};

}  // namespace engine
