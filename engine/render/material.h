#pragma once

#include <string>

#include "engine/assets/content.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_ENUM(Surface, Opaque, Transparent, Additive);

/// How a model's surface looks. The default shows the model's own colours with a soft sheen.
struct Material {
    static void Describe(Type<Material>& type);

    Color color{1, 1, 1, 1};  ///< Multiplies the model's colours. An alpha under 1 makes it see-through.
    std::string skyColor;     ///< Names a colour of the current sky's palette that multiplies them too.
    /// Hides the model's own colours, except on its trim: what a skin does.
    bool recolor = false;
    /// Hides all of them: a silhouette or a highlight.
    bool solid = false;
    Color emission{0, 0, 0, 1};  ///< Added whatever the light.
    float gloss = 0.3f;          ///< 0 is chalk, 1 is polished.
    bool unlit = false;
    bool fog = true;
    bool doubleSided = false;
    Surface surface = Surface::Opaque;

    Asset<Texture> texture;  ///< Multiplies the colour and repeats.
    int uvSet = 0;           ///< 0 spans each shape once; 1 is in model units.
    Vec2 tiling{1};
    Vec2 offset{0};
    Vec2 scroll{0};  ///< Added to `offset` each second of game time.

    bool SeeThrough() const { return surface != Surface::Opaque || color.a < 1; }
};

}  // namespace engine
