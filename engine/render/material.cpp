/*
 * Ties each of a material's settings to a name through a member pointer.
 */
#include "engine/render/material.h"

#include "engine/assets/describe.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    // The names are plain strings, so renaming a member leaves its string as it was; data that
    // uses the old name then still matches.
    type.Field("color", &Material::color)
        .Field("skyColor", &Material::skyColor)
        .Field("recolor", &Material::recolor)
        .Field("solid", &Material::solid)
        .Field("emission", &Material::emission)
        .Field("gloss", &Material::gloss)
        .Field("unlit", &Material::unlit)
        .Field("fog", &Material::fog)
        .Field("doubleSided", &Material::doubleSided)
        .Field("surface", &Material::surface)
        .Field("texture", &Material::texture)
        .Field("uvSet", &Material::uvSet)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("scroll", &Material::scroll);
}

}  // namespace engine
