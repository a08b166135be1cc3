#pragma once

#include <set>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// What a texture looks like to the code that samples it: the software renderer builds that code anew for each kind.
struct TextureKind {
    bool single = false;  ///< One channel rather than four.
    bool widthPowerOfTwo = false;
    bool heightPowerOfTwo = false;
    bool repeat = false;
    bool mipmaps = false;
    bool compared = false;  ///< A depth map that sampling compares with.

    static TextureKind Of(int width, int height, bool single, bool repeat, bool mipmaps, bool compared = false);
    auto operator<=>(const TextureKind&) const = default;
};

/// One pairing of a shader program with the state that it draws in, as far as the engine can see what the software
/// renderer builds its code for on first use: the program; the kind of each texture that it samples (none where it
/// samples none); culling and which way front faces turn; blending; the depth test and depth writes; the stencil test,
/// its comparison and what it writes; whether colours are written; and the target's samples, depth and whether it
/// has colour. The scissor, the viewport, uniforms and buffers are left out: drawing with new ones builds nothing.
/// The engine cannot see what the driver keys on, only the state it sets: some of these (culling, seemingly) build
/// nothing of their own, and a vertex layout changed after use makes the driver build vertex code again, whatever
/// the pairing (see `MeshBuffers::Fill`).
struct Pairing {
    GLuint program = 0;
    TextureKind picture;
    TextureKind shadowMap;
    bool culled = false;
    bool clockwise = false;
    bool blended = false;
    bool depthTested = false;
    bool depthWritten = false;
    bool colorsWritten = false;
    GLint stencilFunction = 0;  ///< 0 without the stencil test.
    GLint stencilWrite = 0;
    GLint samples = 0;
    GLint depthBits = 0;
    bool colorTarget = false;

    /// The pairing that a draw would be now, with `program` in use and these kinds of texture bound.
    static Pairing Current(const Program& program, const TextureKind& picture, const TextureKind& shadowMap);
    auto operator<=>(const Pairing&) const = default;
};

/// The pairings drawn so far.
class Pairings {
public:
    /// Whether it is the first draw of `pairing`.
    bool Meet(const Pairing& pairing) { return _met.insert(pairing).second; }

private:
    std::set<Pairing> _met;
};

}  // namespace engine::gl
