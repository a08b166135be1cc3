#include "engine/render/gl/target.h"

namespace engine::gl {
namespace {

constexpr int Samples = 4;  ///< Every OpenGL ES 3 device has at least these.
constexpr int ShadowBorder = 2;

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void Target::Resize(int width, int height, bool smooth) {
    if (width == _width && height == _height && smooth == _smooth) return;
    _width = width;
    _height = height;
    _smooth = smooth;

    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Sampling(false, false);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0, width, height);
    if (!smooth) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    Attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples, width, height);
    Attach(_sampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Samples, width, height);
}

void Target::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _smooth ? _sampled : _plain);
    glViewport(0, 0, _width, _height);
}

void Target::Resolve() const {
    if (_smooth) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glViewport(0, 0, _width, _height);
}

void ShadowMap::Begin(int size, const Area& casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size, size);
    if (size != _size) {
        _size = size;
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, _depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        Sampling(false, false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0 + PictureUnit);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        _drawn = {};
    }

    // An empty border keeps everything beyond the map lit. A texel more all round takes in every one that the
    // casters' edges touch.
    const float scale = float(size) / 2;
    const Vec2 inside{ShadowBorder}, outside{float(size - ShadowBorder)};
    PixelBox drawn;
    if (!casters.IsEmpty()) {
        drawn.low = glm::ivec2{glm::clamp(glm::floor((casters.min + 1.f) * scale) - 1.f, inside, outside)};
        drawn.high = glm::ivec2{glm::clamp(glm::ceil((casters.max + 1.f) * scale) + 1.f, inside, outside)};
    }
    // Beyond what the last shadows were drawn on, the map is clear already.
    if (!_drawn.IsEmpty()) {
        ScissorTo(_drawn);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ScissorTo(drawn);
    _drawn = drawn;
}

}  // namespace engine::gl
