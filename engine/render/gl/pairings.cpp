/*
 * Reads the device's state back into a `Pairing` that can be compared with earlier ones. Whatever
 * has no effect in the present state keeps its default, so draws that differ only there count as
 * the same pairing. `Current` describes the moment of the call, so the target and all state must
 * be set before it.
 */
#include "engine/render/gl/pairings.h"

#include <array>
#include <bit>

namespace engine::gl {

TextureKind TextureKind::Of(int width, int height, bool single, bool repeat, bool mipmaps, bool compared) {
    return {.single = single,
            .widthPowerOfTwo = std::has_single_bit(unsigned(width)),
            .heightPowerOfTwo = std::has_single_bit(unsigned(height)),
            .repeat = repeat,
            .mipmaps = mipmaps,
            .compared = compared};
}

Pairing Pairing::Current(const Program& program, const TextureKind& picture, const TextureKind& shadowMap) {
    Pairing pairing{.program = program.Id()};
    if (program.SamplesPicture()) pairing.picture = picture;
    if (program.SamplesShadowMap()) pairing.shadowMap = shadowMap;
    GLint value = 0;
    glGetIntegerv(GL_RED_BITS, &value);
    // A target with only depth has no red bits.
    pairing.colorTarget = value > 0;
    glGetIntegerv(GL_SAMPLES, &pairing.samples);
    glGetIntegerv(GL_DEPTH_BITS, &pairing.depthBits);

    pairing.culled = glIsEnabled(GL_CULL_FACE);
    // Which way front faces turn is left out while nothing is culled.
    if (pairing.culled) {
        glGetIntegerv(GL_FRONT_FACE, &value);
        pairing.clockwise = value == GL_CW;
    }
    std::array<GLboolean, 4> colors{};
    glGetBooleanv(GL_COLOR_WRITEMASK, colors.data());
    // One writable channel is enough, but without a colour target the mask means nothing.
    pairing.colorsWritten = pairing.colorTarget && (colors[0] || colors[1] || colors[2] || colors[3]);
    pairing.blended = pairing.colorsWritten && glIsEnabled(GL_BLEND);
    // Without the test, nothing is written either.
    pairing.depthTested = glIsEnabled(GL_DEPTH_TEST);
    if (pairing.depthTested) {
        GLboolean written = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &written);
        pairing.depthWritten = written;
    }
    if (glIsEnabled(GL_STENCIL_TEST)) {
        // Both queries return the state for front faces.
        glGetIntegerv(GL_STENCIL_FUNC, &pairing.stencilFunction);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &pairing.stencilWrite);
    }
    return pairing;
}

}  // namespace engine::gl
