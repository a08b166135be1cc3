#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

/// The pictures in content/effects/looks, each square. They are white or grey, so they take any colour.
ENGINE_ENUM(ParticleLook, Soft, Disc, Puff, Spark, Star, Twinkle, Burst, Ring, Square, Flame, Bubble, Bolt, Flake);

/// All looks on one texture, so that effects and trails are drawn together however they overlap.
class LookSheet {
public:
    /// Texture coordinates.
    struct Cell {
        Vec2 topLeft{0};
        Vec2 bottomRight{1};
    };

    /// Drawn on first use; it lives as long as the world, and is one of the textures shown in play.
    static const Texture& Picture();
    static Cell CellOf(ParticleLook look);
    /// A point of solid white, for what has no picture.
    static Vec2 White();
};

}  // namespace engine
