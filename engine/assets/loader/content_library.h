#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/content.h"

namespace engine {

struct TemplateBase::Source {
    /// A type that some user of the template needs on its root.
    struct Demand {
        Check check;
        const std::type_info* type;
        ContentNode place;
    };

    void Load();
    void Verify(const Demand& demand) const;

    ContentNode definition;  ///< An address, or the template itself until it is loaded.
    std::vector<Demand> demands;
    std::unique_ptr<SceneObject> prototype;
    bool loading = false;
};

/// All that the current world has read from content. For the engine's own use.
class ContentLibrary {
public:
    static ContentLibrary& Current();
    ContentLibrary();

    /// The file at the text `address`, as written. It is parsed once.
    const ContentNode& Parsed(const ContentNode& address);

    std::string folder;
    std::map<std::string, std::string, std::less<>> memoryFiles;  ///< By path.
    std::map<std::string, ContentNode> parsed;  ///< By the file name that messages use; the nodes point at the key.
    // These two are keyed by their source as JSON.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
    std::map<std::string, TemplateBase::Source> templates;
};

/// A text as a node that has no place in a file.
ContentNode TextNode(std::string_view text);

}  // namespace engine
