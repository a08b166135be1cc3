/*
 * Lights the bulbs of a ring in patterns. The ring's routine decides when a bulb is lit, and the
 * bulb's own Shine puts it out again, so bulbs still go dark after their pattern has been
 * replaced.
 */
#include "game/combat/roulette/roulette_lights_behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float RollShineTime = 0.4f;
constexpr float RollInterval = 0.05f;
constexpr int FlashCount = 4;
constexpr float FlashShineTime = 0.25f;
constexpr float FlashInterval = 0.5f;

}  // namespace

void RouletteLightBehaviour::Describe(Type<RouletteLightBehaviour>& type) {
    type.Field("light", &RouletteLightBehaviour::light, ".")
        .Required("defaultMaterial", &RouletteLightBehaviour::defaultMaterial)
        .Required("firstLevelLightMaterial", &RouletteLightBehaviour::firstLevelLightMaterial)
        .Required("lightMaterial", &RouletteLightBehaviour::lightMaterial);
}

void RouletteLightBehaviour::Initialize() {
    light->SetMaterial(defaultMaterial);
}

void RouletteLightBehaviour::Flash(float duration) {
    // Without this, the end of an earlier Shine would put the bulb out in the middle of the new
    // one.
    _flash.Stop();
    _flash = StartRoutine(Shine(duration));
}

void RouletteLightBehaviour::GetRef() {
    light = Object().Get<MeshRenderer>();
}

Routine RouletteLightBehaviour::Shine(float duration) {
    light->SetMaterial(PlayerData::CompletedLevelCount() == 0 ? firstLevelLightMaterial : lightMaterial);
    co_await Seconds(duration);
    Initialize();
}

void RouletteLightsBehaviour::Describe(Type<RouletteLightsBehaviour>& type) {
    type.Required("lights", &RouletteLightsBehaviour::lights);
}

void RouletteLightsBehaviour::OnEnable() {
    // A bulb that was hidden while lit may not have reached the end of its Shine.
    for (const auto& light : lights) light->Initialize();
}

void RouletteLightsBehaviour::Show(Routine pattern) {
    _pattern.Stop();
    if (Object().IsActive()) _pattern = StartRoutine(std::move(pattern));
}

Routine RouletteLightsBehaviour::Roll() {
    // An empty ring ends the routine before the remainder by zero. A bulb shines for 0.4 seconds
    // and the next follows after 0.05, so about eight are lit at a time.
    for (std::size_t i = 0; !lights.empty(); i = (i + 1) % lights.size()) {
        lights[i]->Flash(RollShineTime);
        co_await Seconds(RollInterval);
    }
}

Routine RouletteLightsBehaviour::FlashAll() {
    for (int i = 0; i < FlashCount; ++i) {
        // Lit for 0.25 seconds of each 0.5, so the four flashes take two seconds.
        for (const auto& light : lights) light->Flash(FlashShineTime);
        co_await Seconds(FlashInterval);
    }
}

}  // namespace game
