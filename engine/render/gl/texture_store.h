#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/device_cache.h"
#include "engine/render/gl/target.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The device's copy of every texture in use. All of them hold premultiplied alpha.
class TextureStore {
public:
    /// Readies the device to make mipmaps for every kind of model picture, so that none stalls the frame that first
    /// shows one. Without a GPU that takes a while: `ViewDrawer::ReadyPairings` does it behind the loading screen.
    void ReadyEveryKind();

    /// Without a GPU the device would draw each mipmap level in a pass of its own, and stall the frame that first
    /// shows a texture; the processor makes them at once.
    void MakeMipmapsOnProcessor() { _mipmapsOnProcessor = true; }

    /// Binds it for sampling, after uploading what has changed. Whether it uploaded.
    bool Bind(const Texture& texture);
    /// Where to draw a render texture.
    Target& TargetOf(const Texture& texture);
    bool HasTarget(const Texture& texture) { return CopyOf(texture).target != nullptr; }
    /// As it is bound now.
    TextureKind KindOf(const Texture& texture);
    void DropUnowned() { _copies.DropUnowned(); }

private:
    struct Copy {
        Image image;
        unsigned version = 0;
        std::unique_ptr<Target> target;
    };

    Copy& CopyOf(const Texture& texture) { return _copies.For(texture.identity.token); }
    void UploadPixels(const Texture& texture);
    void UploadLevels(std::span<const std::uint8_t> pixels, glm::ivec2 size, GLenum internalFormat, GLenum format,
                      int channels, bool mipmaps);

    DeviceCache<Copy> _copies;
    bool _mipmapsOnProcessor = false;
    // Kept from one upload to the next: fresh memory for a large texture cost as much again as the work on it.
    std::vector<std::uint8_t> _premultiplied;
    std::vector<std::uint8_t> _level;
    std::vector<std::uint8_t> _above;  ///< The level that `_level` is halved from.
};

}  // namespace engine::gl
