#include "engine/render/gl/texture_store.h"

#include <array>
#include <utility>

namespace engine::gl {
namespace {

void UploadPixels(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Pixels().empty()) {
        // A render texture that no camera has drawn into yet.
        constexpr std::array<std::uint8_t, 4> Clear{};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, Clear.data());
    } else if (texture.Channels() == 1) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        std::vector<std::uint8_t> pixels(texture.Pixels().begin(), texture.Pixels().end());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (i % 4 != 3) pixels[i] = std::uint8_t((pixels[i] * pixels[i | 3] + 127) / 255);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    Sampling(texture.mipmaps, texture.repeat);
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void TextureStore::ReadyEveryKind() {
    // The software renderer builds its mipmap code on first use for each format, and for each side that is or is
    // not a power of two, and that can take 100 ms. One tiny texture of each kind builds it all here, before play.
    for (const Texture::Format format : {Texture::Format::Rgba, Texture::Format::Single}) {
        for (const auto& [width, height] : {std::pair{4, 4}, std::pair{4, 3}, std::pair{3, 4}, std::pair{3, 3}}) {
            Bind(Texture{width, height, format});
        }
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
