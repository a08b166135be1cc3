#pragma once

#include "engine/assets/content.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Model;
struct Material;

/// A texture that a camera draws into. It lives on the device only, so it has no `Pixels`.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    explicit RenderTexture(int width = 512, int height = 512);

    // Content describes it; there is no file to load.
    static void Load() = delete;
    static void Read() = delete;

private:
    void CheckSize() const;
};

/// A picture of a model, framed to fit on a clear background. It is taken when first drawn.
class ModelPicture : public RenderTexture {
public:
    static void Describe(Type<ModelPicture>& type);

    explicit ModelPicture(int size = 256) : RenderTexture(size, size) {}

    Asset<Model> model;
    Asset<Material> material;
    Vec3 rotation{-15, 30, 0};  ///< Of the model, in degrees; the camera looks along z.
    float zoom = 1;
    Color outlineColor{0.106f, 0.141f, 0.278f, 1};
    float outline = 0.022f;  ///< Width of the line round the silhouette, as a share of the height.
};

}  // namespace engine
