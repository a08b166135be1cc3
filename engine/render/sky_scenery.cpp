/*
 * Swaps the neighbouring mesh's model whenever another sky comes into force.
 */
#include "engine/render/sky_scenery.h"

#include "engine/assets/describe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SkyScenery::Describe(Type<SkyScenery>& type) {
    type.Required("kind", &SkyScenery::kind).Field("variant", &SkyScenery::variant);
}

void SkyScenery::OnFrame() {
    const Sky& sky = Sky::Current();
    // Compares addresses only, so changes made within the same sky go unnoticed.
    if (&sky == _sky) return;
    _sky = &sky;
    const auto models = sky.scenery.find(kind);
    const std::size_t count = models == sky.scenery.end() ? 0 : models->second.size();
    // Variant 5 of 3 models takes index 2; a count of zero must not reach the `%`.
    Object().Get<MeshRenderer>()->model = count == 0 ? nullptr : models->second[std::size_t(variant) % count];
}

}  // namespace engine
