#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/content.h"
#include "engine/render/texture.h"

namespace engine {

class ModelPicture;

/// A picture for images. In content it is the address of an SVG file, `{"svg": address, "border": [...]}`, or the
/// fields of a `ModelPicture`: `{"model": address, "rotation": [...]}`. Nothing is rasterised until it is drawn.
class Sprite {
public:
    static void Describe(Type<Sprite>& type);
    static Sprite Load(const std::string& address);
    static Sprite Read(const ContentNode& node, ContentReader& reader);

    /// The SVG's address; empty for a model's picture.
    const std::string& Address() const { return svg; }
    /// A texture that is sharp when shown `pixels` wide. It lives as long as the sprite.
    const Texture& TextureFor(float pixels) const;
    /// In the drawing's own units, read from it without rasterising it. Throws when it gives no size.
    Vec2 NativeSize() const;

    Vec4 border{0};  ///< Left, top, right, bottom, in the drawing's units: the rim that an image does not stretch.

private:
    const Texture& Rasterised(int width) const;

    std::string svg;
    Asset<ModelPicture> _picture;
    mutable std::map<int, Texture> _textures;  ///< By width.
    mutable std::optional<Vec2> _nativeSize;
};

}  // namespace engine
