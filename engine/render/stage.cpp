/*
 * Keeps a stage per world and lists enabled drawables as `painted`; `Roster::Add` ignores repeats.
 */
#include "engine/render/stage.h"

#include "engine/core/per_world.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

PerWorld<Stage> stage;

}  // namespace

Stage& Stage::Current() {
    return *stage;
}

void Drawable::OnEnable() {
    stage->painted.Add(*this);
}

}  // namespace engine
