/*
 * Finds authored files in memory or on disk and turns them into templates that are loaded once and
 * then cloned. `Open` only registers a source, along with what its user demands of the root;
 * `Load` builds the prototype on first use and checks those demands. Sources are shared through
 * the current library, so equal references lead to one prototype. Requests for later instantiation
 * wait in a list that is served once per `BeforeSteps` phase.
 */
#include "engine/assets/content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/loader/content_library.h"
#include "engine/assets/loader/expansion.h"
#include "engine/assets/loader/template_builder.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Empty for a path that would leave the content folder.
fs::path OnDisk(std::string_view path) {
    const fs::path relative{path};
    // Compares whole path parts, so `a/../b` is refused while a name such as `a..b` is accepted.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    return ContentLibrary::Current().folder / relative;
}

/// Carries out `InstantiateAsync` requests, in order, in the frame after they were made.
class AsyncLoader : public Entity {
public:
    struct Request {
        std::string address;
        Ref<SceneObject> parent;
        // Tells a request made without a parent, which is served, from one whose parent has gone
        // since, which is dropped.
        bool hadParent;
        Callback<SceneObject&> done;
    };

    AsyncLoader() { World::On(Phase::BeforeSteps).Subscribe(this, &AsyncLoader::Serve); }

    std::vector<Request> requests;

private:
    void Serve() {
        // Takes the list before serving it, so a request made by a `done` call waits for the next
        // round instead of changing the list being walked.
        for (const Request& request : std::exchange(requests, {})) {
            if (request.hadParent && !request.parent) continue;
            Guard(request.done.Owner(),
                  [&] { request.done(*Template<>{request.address}.Instantiate(request.parent)); });
        }
    }
};
PerWorld<AsyncLoader> asyncLoader;

}  // namespace

bool Content::Exists(std::string_view address, std::string_view extension) {
    const std::string path = std::string{address}.append(extension);
    std::error_code ignored;
    return ContentLibrary::Current().memoryFiles.contains(path) || fs::is_regular_file(OnDisk(path), ignored);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The set both sorts the addresses and drops duplicates, such as files that differ only in
    // their extension's removal.
    std::set<std::string> addresses;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{OnDisk(folder), ignored}) {
        if (entry.path().extension() != extension) continue;
        addresses.insert(entry.path().lexically_relative(ContentLibrary::Current().folder).replace_extension());
    }
    return {addresses.begin(), addresses.end()};
}

std::string Content::ReadFile(std::string_view path) {
    const auto& memoryFiles = ContentLibrary::Current().memoryFiles;
    // Memory is searched first, which is what lets an added file hide one on disk.
    if (const auto found = memoryFiles.find(path); found != memoryFiles.end()) return found->second;
    const std::ifstream file{OnDisk(path), std::ios::binary};
    if (!file) throw ContentError("content/" + std::string{path} + " cannot be read");
    return (std::ostringstream{} << file.rdbuf()).str();
}

ContentNode Content::Document(std::string_view address) {
    return ExpandFile(TextNode(address));
}

void Content::AddFile(std::string_view address, std::string json) {
    ContentLibrary::Current().memoryFiles[std::string{address} + ".json"] = std::move(json);
}

void Content::InstantiateAsync(std::string address, Ref<SceneObject> parent, Callback<SceneObject&> done) {
    asyncLoader->requests.push_back({std::move(address), parent, bool(parent), std::move(done)});
}

void Content::LoadReferencedTemplates() {
    auto& templates = ContentLibrary::Current().templates;
    // Loading a template can register more, so passes repeat until one adds none. If 3 are known
    // and the pass ends with 5, another pass follows; with none at all the loop does not run.
    for (std::size_t known = 0; known != templates.size();) {
        known = templates.size();
        for (auto& entry : templates) entry.second.Load();
    }
}

void TemplateBase::Source::Load() {
    if (prototype) return;
    // Reached when building this template leads back to a use of itself, which would otherwise
    // recurse without end. Merely referring to it is fine, since `Open` does not load.
    if (loading) definition.Fail("a template is needed while it is loading");
    loading = true;
    try {
        // `props/crate` gives `crate`; without a slash the whole text is the name.
        const std::string name = definition.text.substr(definition.text.rfind('/') + 1);
        prototype = TemplateBuilder::Build(definition.IsText() ? ExpandFile(definition) : definition, name);
        // Runs after the build, so it also covers demands that were added during it.
        for (const Demand& demand : demands) Verify(demand);
    } catch (...) {
        // A prototype that failed a demand must not stay, or the next call would return early and
        // treat it as loaded. Clearing both members lets that call try again.
        prototype.reset();
        loading = false;
        throw;
    }
    loading = false;
    // The child nodes are no longer needed once the prototype exists. The text stays, because
    // `Address` returns it.
    definition.items = {};
}

void TemplateBase::Source::Verify(const Demand& demand) const {
    if (demand.check(*prototype)) return;
    demand.place.Fail("the root of the template \"" + prototype->Name() + "\" has no " + TypeName(*demand.type));
}

const std::string& TemplateBase::Address() const {
    static const std::string none;
    // Static, so that the returned reference outlives the call.
    return _source ? _source->definition.text : none;
}

const SceneObject& TemplateBase::Object() const {
    if (!_source) throw std::logic_error("an empty template was used");
    _source->Load();
    return *_source->prototype;
}

void TemplateBase::Open(std::string_view address, Check check, const std::type_info& type) {
    Open(TextNode(address), check, type);
}

void TemplateBase::Open(const ContentNode& node, Check check, const std::type_info& type) {
    auto& templates = ContentLibrary::Current().templates;
    // The node's JSON is the key, so the same address or the same data written in two places
    // shares one source.
    const std::string key = node.ToJson();
    if (!templates.contains(key)) {
        // Checked before the entry is made, so a wrong address fails where it is written and
        // leaves nothing behind for `LoadReferencedTemplates`.
        if (!node.IsObject() && !Content::Exists(node.AsText()))
            node.Fail("there is no content/" + node.text + ".json");
        templates[key].definition = node;
    }
    // The address of the map's entry is kept, so entries must not move or be erased while
    // templates refer to them.
    _source = &templates[key];

    Source::Demand demand{check, &type, {}};
    // Only the file and line are kept, enough for `Verify` to report the place that made the
    // demand without copying its content.
    demand.place.file = node.file;
    demand.place.line = node.line;
    // A loaded template is checked at once; otherwise the demand waits for `Load`.
    if (_source->prototype) {
        _source->Verify(demand);
    } else {
        _source->demands.push_back(std::move(demand));
    }
}

}  // namespace engine
