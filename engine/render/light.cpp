/*
 * Exposes a light's settings by name and adds the light to the current stage's lights when it is
 * enabled.
 */
#include "engine/render/light.h"

#include "engine/assets/describe.h"
#include "engine/render/stage.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void Light::OnEnable() {
    Stage::Current().lights.Add(*this);
}

}  // namespace engine
