/*
 * Keeps the drawing settings per world and clamps them as they are set, so that readers get values
 * in range.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/core/per_world.h"

namespace engine {
namespace {

constexpr float LowestScale = 0.25f;

struct Settings {
    int level = Quality::LevelCount - 1;
    float resolutionScale = 1;
};

PerWorld<Settings> settings;

}  // namespace

int Quality::Level() {
    return settings->level;
}

void Quality::SetLevel(int level) {
    // Of levels 0 to 2, 7 becomes 2 and -1 becomes 0.
    settings->level = std::clamp(level, 0, LevelCount - 1);
}

float Quality::ResolutionScale() {
    return settings->resolutionScale;
}

void Quality::SetResolutionScale(float scale) {
    settings->resolutionScale = std::clamp(scale, LowestScale, 1.f);
}

}  // namespace engine
