#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

/// Each texel the mean of the two by two that it stands for; at an odd edge of those that there are.
Level Halved(const Level& level, int channels) {
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.pixels.resize(std::size_t(half.width) * std::size_t(half.height) * std::size_t(channels));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, level.height - 1);
        const int bottom = std::min(2 * y + 1, level.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, level.width - 1);
            const int right = std::min(2 * x + 1, level.width - 1);
            for (int channel = 0; channel < channels; ++channel) {
                const auto at = [&](int column, int row) {
                    return int(level.pixels[(std::size_t(row) * std::size_t(level.width) + std::size_t(column)) *
                                                std::size_t(channels) +
                                            std::size_t(channel)]);
                };
                const int sum = at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom);
                half.pixels[(std::size_t(y) * std::size_t(half.width) + std::size_t(x)) * std::size_t(channels) +
                            std::size_t(channel)] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// The smaller levels are made here rather than by the device: without a GPU that would draw each of them in
/// turn, and stall the frame that first shows the texture.
void UploadLevels(Level level, GLenum internalFormat, GLenum format, int channels, bool mipmaps) {
    for (GLint index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GLint(internalFormat), level.width, level.height, 0, format,
                     GL_UNSIGNED_BYTE, level.pixels.data());
        if (!mipmaps || (level.width == 1 && level.height == 1)) return;
        level = Halved(level, channels);
    }
}

void UploadPixels(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Level level{texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}};
    if (texture.Pixels().empty()) {
        // A render texture that no camera has drawn into yet.
        UploadLevels({1, 1, std::vector<std::uint8_t>(4)}, GL_RGBA8, GL_RGBA, 4, texture.mipmaps);
    } else if (texture.Channels() == 1) {
        UploadLevels(std::move(level), GL_R8, GL_RED, 1, texture.mipmaps);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        std::vector<std::uint8_t>& pixels = level.pixels;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (i % 4 != 3) pixels[i] = std::uint8_t((pixels[i] * pixels[i | 3] + 127) / 255);
        }
        UploadLevels(std::move(level), GL_RGBA8, GL_RGBA, 4, texture.mipmaps);
    }
    Sampling(texture.mipmaps, texture.repeat);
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
    UploadPixels(texture);
}

Target& TextureStore::TargetOf(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.target) copy.target = std::make_unique<Target>();
    return *copy.target;
}

}  // namespace engine::gl
