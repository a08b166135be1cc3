#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/render_texture.h"

namespace engine::gl {
namespace {

/// Half as wide and high, into `halved`: each texel the mean of the two by two that it stands for. Of an odd side the
/// last row or column is left out, as devices do.
template <int Channels>
void Halve(std::span<const std::uint8_t> pixels, glm::ivec2 size, std::vector<std::uint8_t>& halved) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    const auto row = std::size_t(size.x) * Channels;
    // A side of one texel stands for itself.
    const std::size_t right = size.x > 1 ? Channels : 0, below = size.y > 1 ? row : 0;
    halved.resize(std::size_t(half.x * half.y) * Channels);
    std::uint8_t* out = halved.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* top = pixels.data() + std::size_t(2 * y) * row;
        for (int x = 0; x < half.x; ++x, top += 2 * Channels) {
            const std::uint8_t* bottom = top + below;
            for (int channel = 0; channel < Channels; ++channel) {
                *out++ = std::uint8_t(
                    (top[channel] + top[channel + right] + bottom[channel] + bottom[channel + right] + 2) / 4);
            }
        }
    }
}

/// Each colour of straight RGBA times its alpha, rounded: (colour * alpha + 127) / 255 exactly. Red and blue are
/// worked out together, in a 16-bit half of a word each.
void Premultiply(std::span<const std::uint8_t> straight, std::vector<std::uint8_t>& premultiplied) {
    static_assert(std::endian::native == std::endian::little, "red is the low byte of a texel's word");
    premultiplied.resize(straight.size());
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        std::uint32_t texel = 0;
        std::memcpy(&texel, straight.data() + i, 4);
        const std::uint32_t alpha = texel >> 24;
        // x * alpha + 128, plus itself shifted by 8, shifted by 8: the quotient by 255 rounded, without dividing.
        std::uint32_t redBlue = (texel & 0x00FF00FF) * alpha + 0x00800080;
        redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
        std::uint32_t green = ((texel >> 8) & 0xFF) * alpha + 0x80;
        green = ((green + (green >> 8)) >> 8) & 0xFF;
        texel = redBlue | green << 8 | alpha << 24;
        std::memcpy(premultiplied.data() + i, &texel, 4);
    }
}

}  // namespace

void TextureStore::UploadLevels(std::span<const std::uint8_t> pixels, glm::ivec2 size, GLenum internalFormat,
                                GLenum format, int channels, bool mipmaps) {
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    if (!mipmaps) return;
    if (!_mipmapsOnProcessor) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::span<const std::uint8_t> above = pixels;
    for (GLint index = 1; size != glm::ivec2{1}; ++index) {
        channels == 1 ? Halve<1>(above, size, _level) : Halve<4>(above, size, _level);
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, GLint(internalFormat), size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     _level.data());
        std::swap(_level, _above);
        above = _above;
    }
}

void TextureStore::UploadPixels(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const glm::ivec2 size{texture.Width(), texture.Height()};
    const bool mipmaps = texture.mipmaps;
    // Before the pixels, so that the device makes room for every level at once rather than move them when the
    // second comes.
    Sampling(mipmaps, texture.repeat);
    if (texture.Pixels().empty()) {
        // A render texture that no camera has drawn into yet.
        constexpr std::array<std::uint8_t, 4> Clear{};
        UploadLevels(Clear, glm::ivec2{1}, GL_RGBA8, GL_RGBA, 4, mipmaps);
    } else if (texture.Channels() == 1) {
        UploadLevels(texture.Pixels(), size, GL_R8, GL_RED, 1, mipmaps);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        Premultiply(texture.Pixels(), _premultiplied);
        UploadLevels(_premultiplied, size, GL_RGBA8, GL_RGBA, 4, mipmaps);
    }
}

void TextureStore::ReadyEveryKind() {
    // The software renderer builds its mipmap code on first use for each side that is or is not a power of two, and
    // that can take 100 ms. Pictures of models get their mipmaps from the device; a tiny one of each kind builds
    // that code here, before play.
    for (const auto& [width, height] : {std::pair{4, 4}, std::pair{4, 3}, std::pair{3, 4}, std::pair{3, 3}}) {
        const Image image;
        glBindTexture(GL_TEXTURE_2D, image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

bool TextureStore::Bind(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->Color() : copy.image);
    if (copy.target || copy.version == texture.Version()) return false;
    copy.version = texture.Version();
    UploadPixels(texture);
    return true;
}

TextureKind TextureStore::KindOf(const Texture& texture) {
    if (const Target* target = CopyOf(texture).target.get()) {
        // A picture of a model gets its mipmaps once it is taken; what a camera films has none.
        const bool mipmaps = dynamic_cast<const ModelPicture*>(&texture) != nullptr;
        return TextureKind::Of(target->Width(), target->Height(), false, false, mipmaps);
    }
    // A render texture that no camera has drawn into yet is one clear texel.
    const bool drawn = !texture.Pixels().empty();
    return TextureKind::Of(drawn ? texture.Width() : 1, drawn ? texture.Height() : 1, texture.Channels() == 1,
                           texture.repeat, texture.mipmaps);
}

Target& TextureStore::TargetOf(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.target) copy.target = std::make_unique<Target>();
    return *copy.target;
}

}  // namespace engine::gl
