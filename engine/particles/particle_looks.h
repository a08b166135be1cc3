#pragma once

#include "engine/core/enum.h"

namespace engine {

class Texture;

/// The pictures in content/effects/looks. They are white or grey, so they take any colour.
ENGINE_ENUM(ParticleLook, Soft, Disc, Puff, Spark, Star, Twinkle, Burst, Ring, Square, Flame, Bubble, Bolt, Flake);

/// Drawn on first use; it lives as long as the world.
const Texture& TextureOf(ParticleLook look);

}  // namespace engine
