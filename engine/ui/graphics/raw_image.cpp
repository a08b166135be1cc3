/*
 * Paints a texture as a single quad tinted with the graphic's colour, either stretched over the
 * rectangle or fitted inside it with the texture's proportions kept.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/assets/describe.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/brush.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("keepAspect", &RawImage::keepAspect);
}

void RawImage::PaintIn(const Rect& rect, const Brush& brush) const {
    if (!texture) return;
    FlatMesh mesh;
    mesh.AddQuad(keepAspect ? FitInside(rect, {texture->Width(), texture->Height()}) : rect, color);
    brush.Fill(std::move(mesh), texture.Get());
}

}  // namespace engine
