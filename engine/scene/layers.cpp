/*
 * Translates layer names to indices and masks, and checks tags, against one authored list that is
 * loaded at the first lookup and then kept per world. A layer's index is its position in that
 * list, so reordering the list changes the indices. A name unknown to code throws out_of_range,
 * while one unknown in content fails at its node.
 */
#include "engine/scene/layers.h"

#include "engine/assets/describe.h"
#include "engine/core/per_world.h"

namespace engine {

namespace {

// A LayerMask has 32 bits, one for each layer; a higher index could not be shifted into it.
constexpr std::size_t MaxLayers = 32;

struct Names {
    static void Describe(Type<Names>& type) {
        type.Required("layers", &Names::layers).Field("tags", &Names::tags).Check(&Names::CheckLayers);
    }
    void CheckLayers() const {
        if (layers.empty() || layers.size() > MaxLayers) throw std::runtime_error("there must be 1 to 32 layers");
    }

    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

const Names& AuthoredNames() {
    static PerWorld<Asset<Names>> names;
    if (!*names) *names = LoadAsset<Names>("settings/layers");
    return **names;
}

std::optional<Layer> FindLayer(std::string_view name) {
    const std::vector<std::string>& layers = AuthoredNames().layers;
    const auto found = std::find(layers.begin(), layers.end(), name);
    // The position found is the index: the third name in the list gives layer 2.
    return found == layers.end() ? std::nullopt : std::optional{Layer{int(found - layers.begin())}};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    if (const std::optional<Layer> layer = FindLayer(name)) return *layer;
    throw std::out_of_range("there is no layer \"" + std::string{name} + "\"");
}

const std::string& Layer::Name() const {
    // An index outside the list throws here, as at() checks it.
    return AuthoredNames().layers.at(index);
}

Layer Layer::Read(const ContentNode& node, ContentReader&) {
    const std::optional<Layer> layer = FindLayer(node.AsText());
    if (!layer) node.Fail("unknown layer \"" + node.text + "\"");
    return *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    // Has to start empty, since a default mask holds all layers. Layers 0 and 3 give 1 | 8 = 9,
    // and an empty list gives a mask that contains none.
    LayerMask mask{0};
    for (std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

LayerMask LayerMask::Read(const ContentNode& node, ContentReader& reader) {
    LayerMask mask{0};
    for (const ContentNode& item : node.AsList()) mask = mask | Of(Layer::Read(item, reader));
    return mask;
}

bool IsKnownTag(std::string_view tag) {
    const std::vector<std::string>& tags = AuthoredNames().tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
