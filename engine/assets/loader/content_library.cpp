#include "engine/assets/loader/content_library.h"

#include <cstdlib>

#include "engine/core/per_world.h"

namespace engine {

namespace {
PerWorld<ContentLibrary> library;
}

ContentLibrary& ContentLibrary::Current() {
    return *library;
}

ContentLibrary::ContentLibrary() {
    // A copy of the content can stand in for the one that was built with, to try a change without building.
    const char* chosen = std::getenv("GATEFIRE_CONTENT");
    folder = chosen && *chosen ? chosen : GATEFIRE_CONTENT_FOLDER;
}

const ContentNode& ContentLibrary::Parsed(const ContentNode& address) {
    const auto [entry, isNew] = parsed.try_emplace("content/" + address.AsText() + ".json");
    if (!isNew) return entry->second;
    try {
        if (!Content::Exists(address.text)) address.Fail("there is no " + entry->first);
        return entry->second = ContentNode::Parse(Content::ReadFile(address.text + ".json"), entry->first);
    } catch (...) {
        parsed.erase(entry);
        throw;
    }
}

ContentNode TextNode(std::string_view text) {
    ContentNode node;
    node.kind = ContentNode::Kind::Text;
    node.text = text;
    return node;
}

}  // namespace engine
