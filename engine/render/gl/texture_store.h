#pragma once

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

    /// Binds it for sampling, after uploading what has changed.
    void Bind(const Texture& texture);
    /// Where to draw a render texture.
    Target& TargetOf(const Texture& texture);
    bool HasTarget(const Texture& texture) { return CopyOf(texture).target != nullptr; }
    void DropUnowned() { _copies.DropUnowned(); }

private:
    struct Copy {
        Image image;
        unsigned version = 0;
        std::unique_ptr<Target> target;
    };

    Copy& CopyOf(const Texture& texture) { return _copies.For(texture.identity.token); }

    DeviceCache<Copy> _copies;
    bool _mipmapsOnProcessor = false;
};

}  // namespace engine::gl
