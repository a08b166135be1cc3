/*
 * Describes a sky to content and keeps the one in force for each world.
 */
#include "engine/render/sky.h"

#include "engine/assets/describe.h"
#include "engine/assets/models/model.h"
#include "engine/core/per_world.h"

namespace engine {
namespace {

PerWorld<Asset<Sky>> current;

}  // namespace

void Sky::Describe(Type<Sky>& type) {
    type.Field("zenith", &Sky::zenith)
        .Field("horizon", &Sky::horizon)
        .Field("fogStart", &Sky::fogStart)
        .Field("fogEnd", &Sky::fogEnd)
        .Field("sunRotation", &Sky::sunRotation)
        .Field("sun", &Sky::sun)
        .Field("ambient", &Sky::ambient)
        .Field("ambientGround", &Sky::ambientGround)
        .Field("palette", &Sky::palette)
        .Field("scenery", &Sky::scenery);
}

const Sky& Sky::Current() {
    // The default sky is stored when made, so later calls return the same object and `SkyScenery`
    // can tell skies apart by address. Setting an empty asset brings a default back.
    if (!*current) *current = Asset<Sky>::Make();
    return **current;
}

void Sky::Set(Asset<Sky> sky) {
    *current = std::move(sky);
}

}  // namespace engine
