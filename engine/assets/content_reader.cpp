/*
 * Converts content nodes into engine values: vectors, colours, enumerations, references to scene
 * objects and shared assets. Plain values depend on the node alone, while colour names and assets
 * also go through the current ContentLibrary, and references start from the reader's object. Bad
 * input is reported through Fail on the node at hand, so the message can name the place in the
 * content.
 */
#include "engine/assets/content_reader.h"

#include <charconv>

#include "engine/assets/describe.h"
#include "engine/assets/loader/content_library.h"
#include "engine/assets/loader/expansion.h"

namespace engine {

namespace {

template <class Vector>
Vector ReadVector(const ContentNode& node) {
    // A lone number is accepted in place of a list and becomes the vector's single initializer. A
    // list must match the length exactly, so [1, 2] is refused for a Vec3.
    if (node.IsNumber()) return Vector{float(node.number)};
    if (std::ssize(node.AsList()) != Vector::length()) {
        node.Fail("expected " + std::to_string(Vector::length()) + " numbers, found " + node.ToJson());
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = float(node.items[i].AsNumber());
    return vector;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing has to reach the end of the text, so "#12G456" is refused at the G. Wrong lengths
    // fall through to the empty result below.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    if (text.size() == 7) return Color::Hex(value);
    // The last two digits are alpha. "#FF800080" splits into FF8000 and 80, which is 128 / 255,
    // about 0.5.
    if (text.size() == 9) return Color::Hex(value >> 8, float(value & 255) / 255);
    return {};
}

std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#')) return ParseHexColor(name);
    const ContentNode* entry = ContentLibrary::Current().Parsed(TextNode("settings/palette")).Find(name);
    // A palette entry must be a hex colour itself; one that names another entry is not followed.
    // An entry that is not a text has an empty `text` and gives no colour.
    return entry ? ParseHexColor(entry->text) : std::nullopt;
}

/// Looks below `start`, then at and below each of its ancestors in turn.
SceneObject* FindNearest(SceneObject* start, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* scope = start; scope; scope = scope->Parent().Get()) {
        if (Ref<SceneObject> found = scope->Find(path)) return found.Get();
        // The path may begin with the scope's own name. From "lock" inside "door", "door/handle"
        // matches at "door", and "handle" is then looked up below it.
        if (scope->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return scope;
        if (Ref<SceneObject> found = scope->Find(path.substr(slash + 1))) return found.Get();
    }
    return nullptr;
}

}  // namespace

void ContentReader::ReadValue(std::string& value, const ContentNode& node) {
    value = node.AsText();
}

void ContentReader::ReadValue(Vec2& value, const ContentNode& node) {
    value = ReadVector<Vec2>(node);
}

void ContentReader::ReadValue(Vec3& value, const ContentNode& node) {
    value = ReadVector<Vec3>(node);
}

void ContentReader::ReadValue(Vec4& value, const ContentNode& node) {
    value = ReadVector<Vec4>(node);
}

void ContentReader::ReadValue(Quat& value, const ContentNode& node) {
    value = Euler(ReadVector<Vec3>(node));
}

void ContentReader::ReadValue(Color& value, const ContentNode& node) {
    const std::string_view text = node.AsText();
    const std::size_t slash = text.find('/');
    const std::optional<Color> color = FindColor(text.substr(0, slash));
    // The part after the slash scales the colour's own alpha instead of replacing it:
    // "#FF000080/0.5" ends near 0.25. Without a slash the factor is 1.
    const std::optional<double> alpha = slash == text.npos ? 1 : ParseNumber(text.substr(slash + 1));
    if (!color || !alpha) node.Fail("\"" + node.text + "\" is not a colour");
    value = color->WithAlpha(color->a * float(*alpha));
}

int ContentReader::ReadEnum(const EnumTable& table, const ContentNode& node) {
    if (const EnumTable::Entry* entry = table.Find(node.AsText())) return entry->value;
    std::string names;
    for (const EnumTable::Entry& entry : table.entries) names += (names.empty() ? "" : ", ") + entry.name;
    node.Fail("\"" + node.text + "\" is none of " + names);
}

ContentNode ContentReader::KeyOf(const ContentNode& member, bool asNumber) {
    ContentNode key = TextNode(member.key);
    // The place is kept so that a bad key is reported where its member stands. A name that is no
    // number stays a text, and reading it as a number then fails with the usual message.
    key.file = member.file;
    key.line = member.line;
    if (const std::optional<double> number = ParseNumber(member.key); number && asNumber) {
        key.kind = ContentNode::Kind::Number;
        key.number = *number;
    }
    return key;
}

SceneObject& ContentReader::Resolve(const ContentNode& node, Matches matches, const std::type_info& type) const {
    std::string_view path = node.AsText();
    if (!_object) node.Fail("only a template can refer to an object");

    SceneObject* found = _object;
    if (path == "^") {
        // Steps up before the first test, so the object itself is not a candidate for "^".
        do {
            found = found->Parent().Get();
        } while (found && !matches(*found));
        if (!found) node.Fail("no ancestor of " + _object->Path() + " has a " + TypeName(type));
        return *found;
    }
    while (found && path.starts_with("..")) {
        found = found->Parent().Get();
        // Removes the two dots and the slash after them, or just the dots at the end of the path.
        // "../../lamp" climbs twice and then searches for "lamp"; ".." alone names the parent.
        path.remove_prefix(std::min<std::size_t>(3, path.size()));
    }
    // The nearest object with the right name is taken and its type checked afterwards; the search
    // does not go on to a farther one that would match.
    if (!path.empty() && path != ".") found = FindNearest(found, path);
    // An empty text would otherwise name the object itself, which is what "." is for.
    if (!found || node.text.empty()) node.Fail("there is no object \"" + node.text + "\" near " + _object->Path());
    if (!matches(*found)) node.Fail(found->Path() + " has no " + TypeName(type));
    return *found;
}

std::shared_ptr<const void> ContentReader::SharedAsset(const ContentNode& source, const std::type_info& type,
                                                       MakeAsset make) {
    auto& assets = ContentLibrary::Current().assets;
    // An entry that is still null marks an asset being made. Making it may add further entries,
    // which is fine because map iterators survive insertion.
    const auto [entry, isNew] = assets.try_emplace({type, source.ToJson()});
    // Thrown outside the try, so the entry is left to the outer call that owns it.
    if (!isNew && !entry->second) source.Fail("the asset " + source.ToJson() + " contains itself");
    try {
        if (isNew) entry->second = make(source);
    } catch (const std::exception& error) {
        // Without this, the null entry would stay and the next request would wrongly report that
        // the asset contains itself.
        assets.erase(entry);
        // A message from reading JSON has its place already.
        if (std::string_view{error.what()}.find(".json:") != std::string_view::npos) throw;
        source.Fail(error.what());
    }
    return entry->second;
}

ContentNode ContentReader::DocumentAt(const ContentNode& address) {
    return ExpandFile(address);
}

}  // namespace engine
