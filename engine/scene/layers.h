#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class ContentReader;
struct ContentNode;

/// One of the at most 32 layers of "settings/layers". Layer 0 is "Default".
struct Layer {
    int index = 0;

    /// Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    static Layer Read(const ContentNode& node, ContentReader& reader);
};

/// A set of layers; in content a list of their names. All of them unless given.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Of(Layer layer) { return {1u << layer.index}; }
    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    LayerMask operator~() const { return {~bits}; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask Read(const ContentNode& node, ContentReader& reader);
};

/// Whether "settings/layers" lists this tag.
bool IsKnownTag(std::string_view tag);

}  // namespace engine
