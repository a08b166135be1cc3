#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentReader;
struct ContentNode;

/// Lets a graphics device recognise a resource and notice its end. A copy is a new resource.
struct ResourceIdentity {
    ResourceIdentity() = default;
    ResourceIdentity(const ResourceIdentity&) {}
    ResourceIdentity& operator=(const ResourceIdentity&) {
        token = std::make_shared<char>();
        return *this;
    }

    std::shared_ptr<const void> token = std::make_shared<char>();
};

/// A picture in memory, uploaded when it is first drawn and again after each edit.
/// Row 0 is the top and lies at v = 0. Alpha is straight, not premultiplied.
class Texture {
public:
    enum class Format { Rgba, Single };

    Texture() = default;
    /// All bytes start at zero.
    Texture(int width, int height, Format format = Format::Rgba);
    Texture(const Texture&) = default;
    Texture(Texture&&) = default;
    Texture& operator=(const Texture&) = default;
    Texture& operator=(Texture&&) = default;
    virtual ~Texture() = default;

    /// Rasterises to `width` pixels, keeping the proportions; 0 takes the drawing's own size. Throws on bad SVG.
    static Texture FromSvg(std::string_view svg, int width = 0);
    /// In content a texture is the address of an SVG file, or `{"svg": address, "width": pixels}`. It repeats.
    static Texture Load(const std::string& address, int width = 0);
    static Texture Read(const ContentNode& node, ContentReader& reader);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Channels() const { return _format == Format::Rgba ? 4 : 1; }
    unsigned Version() const { return _version; }

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    std::span<std::uint8_t> EditPixels();
    /// Keeps the pixels that still fit, from the top left.
    void Resize(int width, int height);

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    bool repeat = false;
    bool mipmaps = true;  ///< Keeps a shrunken picture smooth. Switch it off for an atlas that changes often.
    ResourceIdentity identity;

protected:
    int _width = 0;
    int _height = 0;

private:
    Format _format = Format::Rgba;
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 1;
};

}  // namespace engine
