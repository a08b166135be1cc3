#pragma once

#include <memory>

#include "engine/assets/content.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Texture;

/// Shows a whole texture, usually one that a camera draws into; nothing without one.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    /// Takes an asset of any kind of texture.
    template <class Kind>
    void SetTexture(const Asset<Kind>& newTexture) {
        texture = Asset<Texture>{newTexture.Shared()};
    }

    void PaintIn(const Rect& rect, const Brush& brush) const override;

    bool keepAspect = true;

private:
    Asset<Texture> texture;
};

}  // namespace engine
