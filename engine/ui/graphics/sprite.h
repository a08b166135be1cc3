#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/content.h"
#include "engine/render/texture.h"

namespace engine {

class ModelPicture;

/// A picture for images. In content it is the address of an SVG file, `{"svg": address, "border": [...]}`, or the
/// fields of a `ModelPicture`: `{"model": address, "rotation": [...]}`. Nothing is rasterised until it is drawn, and
/// then on the `Rasteriser`'s thread, so that no frame waits for it.
class Sprite {
public:
    static void Describe(Type<Sprite>& type);
    static Sprite Load(const std::string& address);
    static Sprite Read(const ContentNode& node, ContentReader& reader);
    /// Throws a `ContentError` naming the first SVG in content that cannot be drawn. Each is parsed and rasterised one
    /// pixel wide, and nothing is kept, so that a damaged drawing is refused at start rather than when first shown.
    static void CheckDrawings();

    /// The SVG's address; empty for a model's picture.
    const std::string& Address() const { return svg; }
    /// A texture that is sharp when shown `pixels` wide, once it has been rasterised. Until then it is the nearest
    /// width there is, larger if it can be; the first time a sprite is shown it is a small one, rasterised at once.
    /// It lives as long as the sprite. Throws when the drawing cannot be used, and from then on once any of its widths
    /// could not be made.
    const Texture& TextureFor(float pixels) const;
    /// In the drawing's own units, read from it without rasterising it. Throws when it gives no size.
    Vec2 NativeSize() const;

    Vec4 border{0};  ///< Left, top, right, bottom, in the drawing's units: the rim that an image does not stretch.

private:
    struct Rasterised;

    const std::shared_ptr<const std::string>& Text() const;
    /// Makes `width` on the rasteriser's thread, unless it is on its way.
    void Order(Rasterised& rasterised, int width) const;

    std::string svg;
    Asset<ModelPicture> _picture;
    mutable std::shared_ptr<const std::string> _text;  ///< The drawing, read when first needed.
    mutable std::optional<Vec2> _nativeSize;
    std::shared_ptr<Rasterised> _rasterised;  ///< Shared with the jobs on the rasteriser's thread.
};

}  // namespace engine
