#include "engine/particles/particle_looks.h"

#include <map>

#include "engine/assets/describe.h"
#include "engine/core/per_world.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

PerWorld<std::map<ParticleLook, Asset<Texture>>> textures;

}  // namespace

const Texture& TextureOf(ParticleLook look) {
    Asset<Texture>& texture = (*textures)[look];
    if (!texture) {
        std::string name = EnumName(look);
        name.front() = char(name.front() - 'A' + 'a');
        texture = Asset<Texture>::Make(Texture::FromSvg(Content::ReadFile("effects/looks/" + name + ".svg")));
    }
    return *texture;
}

}  // namespace engine
