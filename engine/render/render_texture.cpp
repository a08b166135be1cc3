/*
 * Tells content which fields a drawable texture and a model's picture have, and holds the rule for
 * their size.
 */
#include "engine/render/render_texture.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/assets/models/model.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr int LargestSide = 2048;  ///< What every device can draw into.

}  // namespace

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("width", &RenderTexture::_width)
        .Field("height", &RenderTexture::_height)
        .Check(&RenderTexture::CheckSize);
}

RenderTexture::RenderTexture(int width, int height) {
    // Inherited fields cannot stand in this constructor's initialiser list, so they are assigned.
    _width = width;
    _height = height;
    mipmaps = false;
}

void RenderTexture::CheckSize() const {
    // Testing the smaller side against 1 and the larger against the limit covers both: 0 by 16
    // fails the first test, 4096 by 16 the second.
    if (std::min(_width, _height) < 1 || std::max(_width, _height) > LargestSide) {
        throw std::invalid_argument("width and height must lie between 1 and " + std::to_string(LargestSide));
    }
}

void ModelPicture::Describe(Type<ModelPicture>& type) {
    type.Base<RenderTexture>()
        .Required("model", &ModelPicture::model)
        .Field("material", &ModelPicture::material)
        .Field("rotation", &ModelPicture::rotation)
        .Field("zoom", &ModelPicture::zoom)
        .Field("outlineColor", &ModelPicture::outlineColor)
        .Field("outline", &ModelPicture::outline);
}

}  // namespace engine
