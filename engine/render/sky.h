#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/math.h"

namespace engine {

class Model;

/// The backdrop and all that goes with it: light, fog, and the scenery with its colours.
struct Sky {
    static void Describe(Type<Sky>& type);

    /// The sky in force: a plain day until one is set.
    static const Sky& Current();
    static void Set(Asset<Sky> sky);

    Color zenith{0.25f, 0.6f, 1, 1};
    Color horizon{0.8f, 0.93f, 1, 1};  ///< Also the colour of the fog, and of everything below the horizon.
    float fogStart = 45;
    float fogEnd = 140;

    Vec3 sunRotation{55, 35, 0};  ///< Degrees; the light shines along the turned z axis.
    /// Sun and ambient light add up: where they reach white, a surface shows its authored colour.
    Color sun{0.38f, 0.34f, 0.24f, 1};
    Color ambient{0.68f, 0.72f, 0.83f, 1};        ///< From above: the tint of shadows.
    Color ambientGround{0.56f, 0.54f, 0.64f, 1};  ///< From below.

    std::map<std::string, Color> palette;                      ///< See `Material::skyColor`.
    std::map<std::string, std::vector<Asset<Model>>> scenery;  ///< By kind; see `SkyScenery`.
};

}  // namespace engine
