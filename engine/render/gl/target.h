#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/pairings.h"
#include "engine/render/plan/batch_list.h"

namespace engine::gl {

/// A colour texture to draw into, with depth and stencil. Its row 0 is the top of the picture.
class Target {
public:
    /// Loses the picture when anything changes. `smooth` adds multisampling, up to `Resolve`.
    void Resize(int width, int height, bool smooth);

    /// Directs drawing here.
    void Begin() const;
    /// Brings what was drawn into `Color`. Later drawing goes straight there, without multisampling.
    void Resolve() const;

    const Image& Color() const { return _color; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    Image _color;
    Renderbuffer _depth;
    Framebuffer _plain;
    Renderbuffer _sampledColor;
    Renderbuffer _sampledDepth;
    Framebuffer _sampled;
    int _width = 0;
    int _height = 0;
    bool _smooth = false;
};

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    static constexpr int SmallestSize = 16;

    /// Clears it and directs drawing here, to the box round `casters` (each from -1 to 1 both ways), each of which
    /// must hold all that its caster draws. It stays bound to `ShadowUnit`.
    void Begin(int size, std::span<const Area> casters);
    /// With all of it to be drawn on.
    void Begin(int size);
    TextureKind Kind() const { return TextureKind::Of(_size, _size, true, false, false, true); }

private:
    Image _depth;
    Framebuffer _framebuffer;
    int _size = 0;
    /// What the last shadows were drawn on, which is all that is not clear: without a GPU clearing the whole map
    /// took a run frame 3 ms of processor time, and what casts shadows covers a seventh of it.
    std::vector<PixelBox> _drawn;
};

}  // namespace engine::gl
