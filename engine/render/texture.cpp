/*
 * Keeps each picture as tightly packed rows with no padding, so a row is width times channels
 * bytes long. An SVG address passes from Read through Load to FromSvg, which rasterises it and
 * converts the result to RGBA bytes. Sized textures get their buffer from Resize, and both Resize
 * and EditPixels raise the version by which a change of pixels can be noticed.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/describe.h"

namespace engine {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct TextureSource {
    static void Describe(Type<TextureSource>& type) {
        type.Required("svg", &TextureSource::svg).Field("width", &TextureSource::width);
    }

    std::string svg;
    int width = 0;
};

}  // namespace

// The format has to be set before Resize runs, because Channels() reads it to size the rows.
Texture::Texture(int width, int height, Format format) : _format(format) {
    Resize(width, height);
}

Texture Texture::FromSvg(std::string_view svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const SurfaceHandle drawn{source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr, &SDL_FreeSurface};
    // The stream is closed before the result is checked, so a failed drawing does not leak it.
    if (source) SDL_RWclose(source);
    if (!drawn) throw std::runtime_error(std::string("not a usable SVG drawing: ") + IMG_GetError());

    Texture texture{drawn->w, drawn->h};
    // The surface may pad its rows, hence its own pitch on the source side; the target rows are
    // packed, so 10 pixels take 40 bytes.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture._pixels.data(), drawn->w * texture.Channels());
    return texture;
}

Texture Texture::Load(const std::string& address, int width) {
    Texture texture = FromSvg(Content::ReadFile(address + ".svg"), width);
    texture.repeat = true;
    return texture;
}

Texture Texture::Read(const ContentNode& node, ContentReader& reader) {
    const auto source = reader.Read<TextureSource>(node);
    return Load(source.svg, source.width);
}

std::span<std::uint8_t> Texture::EditPixels() {
    // Counts one edit per call, however much is written through the span. Resize replaces the
    // buffer, so a span from before it must not be used.
    ++_version;
    return _pixels;
}

void Texture::Resize(int width, int height) {
    const std::size_t oldRow = std::size_t(_width) * Channels();
    const std::size_t newRow = std::size_t(width) * Channels();
    std::vector<std::uint8_t> pixels(newRow * height);
    // Going from 4x4 to 2x8 in RGBA copies 8 of the 16 bytes of each of the 4 old rows; the 4 new
    // rows stay zero.
    for (int y = 0; y < std::min(height, _height); ++y) {
        std::copy_n(_pixels.data() + y * oldRow, std::min(oldRow, newRow), pixels.data() + y * newRow);
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    ++_version;
}

void Texture::SavePng(const std::string& path) const {
    if (_format != Format::Rgba || _pixels.empty()) throw std::logic_error("only RGBA pixels can be saved");
    // The surface borrows the pixels and does not own them; the cast is needed only because SDL
    // takes a non-const pointer.
    const SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _width, _height, 32,
                                           _width * Channels(), SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace engine
