#include "engine/ui/graphics/sprite.h"

#include "engine/assets/describe.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/svg_size.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 64;
constexpr int LargestWidth = 1024;

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Required("svg", &Sprite::svg).Field("border", &Sprite::border);
}

Sprite Sprite::Load(const std::string& address) {
    if (!Content::Exists(address, ".svg")) {
        if (!Content::Exists(address)) throw ContentError("there is no sprite \"" + address + "\"");
        ContentReader reader;
        return Read(Content::Document(address), reader);
    }
    Sprite sprite;
    sprite.svg = address;
    return sprite;
}

Sprite Sprite::Read(const ContentNode& node, ContentReader& reader) {
    Sprite sprite;
    if (node.Find("model")) {
        sprite._picture = reader.Read<Asset<ModelPicture>>(node);
    } else {
        ReadFields(sprite, node, reader);
        if (!Content::Exists(sprite.svg, ".svg")) node.Fail("there is no drawing \"" + sprite.svg + "\"");
    }
    return sprite;
}

const Texture& Sprite::TextureFor(float pixels) const {
    if (_picture) return *_picture;
    // Doubling steps keep a sprite that grows in an animation from being rasterised again and again.
    int width = SmallestWidth;
    while (float(width) < pixels && width < LargestWidth) width *= 2;
    return Rasterised(width);
}

Vec2 Sprite::NativeSize() const {
    if (_picture) return {_picture->Width(), _picture->Height()};
    if (!_nativeSize) _nativeSize = SvgSize(Content::ReadFile(svg + ".svg"));
    return *_nativeSize;
}

const Texture& Sprite::Rasterised(int width) const {
    auto found = _textures.find(width);
    if (found == _textures.end()) {
        found = _textures.emplace(width, Texture::FromSvg(Content::ReadFile(svg + ".svg"), width)).first;
    }
    return found->second;
}

}  // namespace engine
