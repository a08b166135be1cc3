#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

/// Half as wide and high: each texel the mean of the two by two that it stands for. Of an odd side the last row or
/// column is left out, as devices do.
template <int Channels>
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    const auto row = std::size_t(size.x) * Channels;
    // A side of one texel stands for itself.
    const std::size_t right = size.x > 1 ? Channels : 0, below = size.y > 1 ? row : 0;
    std::vector<std::uint8_t> halved(std::size_t(half.x * half.y) * Channels);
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
    return halved;
}

void UploadLevels(std::span<const std::uint8_t> pixels, glm::ivec2 size, GLenum internalFormat, GLenum format,
                  int channels, bool mipmaps, bool mipmapsOnProcessor) {
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    if (!mipmaps) return;
    if (!mipmapsOnProcessor) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<std::uint8_t> level;
    for (GLint index = 1; size != glm::ivec2{1}; ++index) {
        const std::span<const std::uint8_t> above = index == 1 ? pixels : level;
        level = channels == 1 ? Halved<1>(above, size) : Halved<4>(above, size);
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, GLint(internalFormat), size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     level.data());
    }
}

void UploadPixels(const Texture& texture, bool mipmapsOnProcessor) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const glm::ivec2 size{texture.Width(), texture.Height()};
    const bool mipmaps = texture.mipmaps;
    if (texture.Pixels().empty()) {
        // A render texture that no camera has drawn into yet.
        constexpr std::array<std::uint8_t, 4> Clear{};
        UploadLevels(Clear, glm::ivec2{1}, GL_RGBA8, GL_RGBA, 4, mipmaps, mipmapsOnProcessor);
    } else if (texture.Channels() == 1) {
        UploadLevels(texture.Pixels(), size, GL_R8, GL_RED, 1, mipmaps, mipmapsOnProcessor);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        std::vector<std::uint8_t> pixels(texture.Pixels().begin(), texture.Pixels().end());
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            const unsigned alpha = pixels[i + 3];
            if (alpha == 255) continue;
            for (std::size_t channel = i; channel < i + 3; ++channel) {
                pixels[channel] = std::uint8_t((pixels[channel] * alpha + 127) / 255);
            }
        }
        UploadLevels(pixels, size, GL_RGBA8, GL_RGBA, 4, mipmaps, mipmapsOnProcessor);
    }
    Sampling(mipmaps, texture.repeat);
}

}  // namespace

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

void TextureStore::Bind(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->Color() : copy.image);
    if (copy.target || copy.version == texture.Version()) return;
    copy.version = texture.Version();
    UploadPixels(texture, _mipmapsOnProcessor);
}

Target& TextureStore::TargetOf(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.target) copy.target = std::make_unique<Target>();
    return *copy.target;
}

}  // namespace engine::gl
