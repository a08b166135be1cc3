#include "engine/ui/graphics/sprite.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/assets/describe.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/rasteriser.h"
#include "engine/ui/graphics/svg_size.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 64;
constexpr int LargestWidth = 1024;

/// What `read` gives from the drawing at `address`, or a fault that names its file.
template <class Read>
auto FromDrawing(const std::string& address, Read read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        throw ContentError("content/" + address + ".svg: " + error.what());
    }
}

}  // namespace

/// The widths made so far. A frame may be drawing any of them, so none is replaced or dropped while the sprite lives.
struct Sprite::Rasterised {
    std::mutex mutex;
    std::map<int, Texture> ready;
    std::set<int> ordered;
    std::string fault;  ///< Why a width could not be made.
};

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
    sprite._rasterised = std::make_shared<Rasterised>();
    return sprite;
}

Sprite Sprite::Read(const ContentNode& node, ContentReader& reader) {
    Sprite sprite;
    if (node.Find("model")) {
        sprite._picture = reader.Read<Asset<ModelPicture>>(node);
    } else {
        ReadFields(sprite, node, reader);
        if (!Content::Exists(sprite.svg, ".svg")) node.Fail("there is no drawing \"" + sprite.svg + "\"");
        sprite._rasterised = std::make_shared<Rasterised>();
    }
    return sprite;
}

void Sprite::CheckDrawings() {
    for (const std::string& address : Content::List("", ".svg")) {
        const std::string text = Content::ReadFile(address + ".svg");
        FromDrawing(address, [&] {
            SvgSize(text);
            Texture::FromSvg(text, 1);
        });
    }
}

const Texture& Sprite::TextureFor(float pixels) const {
    if (_picture) return *_picture;
    // Doubling steps keep a sprite that grows in an animation from being rasterised again and again.
    int width = SmallestWidth;
    while (float(width) < pixels && width < LargestWidth) width *= 2;

    Rasterised& rasterised = *_rasterised;
    {
        const std::lock_guard lock{rasterised.mutex};
        if (!rasterised.fault.empty()) throw ContentError(rasterised.fault);
        if (!rasterised.ready.empty()) {
            auto nearest = rasterised.ready.lower_bound(width);
            if (nearest == rasterised.ready.end()) --nearest;
            if (nearest->first != width) Order(rasterised, width);
            return nearest->second;
        }
    }
    // The first time it is shown, a small stand-in is cheap enough to make in the frame, and it throws here for a
    // drawing that cannot be used at all.
    const std::string& text = *Text();
    Texture standIn = FromDrawing(svg, [&] { return Texture::FromSvg(text, SmallestWidth); });
    const std::lock_guard lock{rasterised.mutex};
    if (width != SmallestWidth) Order(rasterised, width);
    return rasterised.ready.try_emplace(SmallestWidth, std::move(standIn)).first->second;
}

Vec2 Sprite::NativeSize() const {
    if (_picture) return {_picture->Width(), _picture->Height()};
    if (!_nativeSize) {
        const std::string& text = *Text();
        _nativeSize = FromDrawing(svg, [&] { return SvgSize(text); });
    }
    return *_nativeSize;
}

const std::shared_ptr<const std::string>& Sprite::Text() const {
    if (!_text) _text = std::make_shared<const std::string>(Content::ReadFile(svg + ".svg"));
    return _text;
}

void Sprite::Order(Rasterised& rasterised, int width) const {
    if (!rasterised.ordered.insert(width).second) return;
    // The job does not keep the sprite's textures alive: one whose sprite has gone is dropped.
    Rasteriser::Queue([text = Text(), address = svg, width, weak = std::weak_ptr{_rasterised}] {
        if (weak.expired()) return;
        std::optional<Texture> made;
        std::string fault;
        try {
            made = FromDrawing(address, [&] { return Texture::FromSvg(*text, width); });
        } catch (const std::exception& error) {
            fault = error.what();
        }
        const std::shared_ptr<Rasterised> rasterised = weak.lock();
        if (!rasterised) return;
        const std::lock_guard lock{rasterised->mutex};
        if (made) {
            rasterised->ready.try_emplace(width, std::move(*made));
        } else {
            rasterised->fault = fault;
        }
    });
}

}  // namespace engine
