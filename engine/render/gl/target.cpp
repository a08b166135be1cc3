#include "engine/render/gl/target.h"

#include <tuple>

namespace engine::gl {
namespace {

constexpr int Samples = 4;  ///< Every OpenGL ES 3 device has at least these.
constexpr int ShadowBorder = 2;
/// Without a GPU a clear of part of the shadow map costs about as much as clearing this many more of its texels.
constexpr long TexelsAClearCosts = 128 * 128;
constexpr std::size_t MostBoxesMerged = 64;

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// The smallest box round all of them; none if there are none.
PixelBox Around(std::span<const PixelBox> boxes) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = all.IsEmpty() ? box : all.Around(box);
    return all;
}

/// The boxes, some of them merged where clearing the texels between them costs less than clearing them apart.
std::vector<PixelBox> Merged(std::vector<PixelBox> boxes) {
    // Each merge compares every pair; a run frame has 20 to 61 casters, merged in 7 to 11 µs on average.
    if (boxes.size() > MostBoxesMerged) return {Around(boxes)};
    while (boxes.size() > 1) {
        std::size_t first = 0, second = 0;
        long least = TexelsAClearCosts;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // Less than nothing where the two overlap.
                const long added = boxes[a].Around(boxes[b]).Size() - boxes[a].Size() - boxes[b].Size();
                if (added < least) std::tie(first, second, least) = std::tuple{a, b, added};
            }
        }
        if (first == second) break;
        boxes[first] = boxes[first].Around(boxes[second]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(second));
    }
    return boxes;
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

void ShadowMap::Begin(int size) {
    const Area whole = Area::Whole();
    Begin(size, {&whole, 1});
}

void ShadowMap::Begin(int size, std::span<const Area> casters) {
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
        _drawn.clear();
    }

    // An empty border keeps everything beyond the map lit. A texel more all round takes in every one that a
    // caster's edges touch.
    const float scale = float(size) / 2;
    const Vec2 inside{ShadowBorder}, outside{float(size - ShadowBorder)};
    std::vector<PixelBox> drawn;
    for (const Area& caster : casters) {
        if (caster.IsEmpty()) continue;
        const PixelBox box{glm::ivec2{glm::clamp(glm::floor((caster.min + 1.f) * scale) - 1.f, inside, outside)},
                           glm::ivec2{glm::clamp(glm::ceil((caster.max + 1.f) * scale) + 1.f, inside, outside)}};
        if (!box.IsEmpty()) drawn.push_back(box);
    }
    drawn = Merged(std::move(drawn));

    // Beyond what the last shadows were drawn on, the map is clear already; between the casters most of it is too.
    for (const PixelBox& box : _drawn) {
        ScissorTo(box);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ScissorTo(Around(drawn));
    _drawn = std::move(drawn);
}

}  // namespace engine::gl
