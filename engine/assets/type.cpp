/*
 * Reads, checks, copies and searches objects through descriptions that give the byte offset of
 * each field, and keeps the registry of component types. Read refuses unknown names first, fills
 * the fields in their described order and runs the checks last, when the whole object is there to
 * compare. The registry keeps each component type in one map, and its second map finds the same
 * entries by name.
 */
#include "engine/assets/type.h"

#include <map>
#include <typeindex>

#include "engine/assets/content_reader.h"
#include "engine/assets/loader/content_library.h"
#include "engine/core/text.h"

namespace engine {

namespace {

// The instance has to be of the described type, since the offset is applied to its raw bytes.
void* FieldOf(void* instance, const TypeDescription::Field& field) {
    return static_cast<char*>(instance) + field.offset;
}

}  // namespace

void TypeDescription::Read(void* instance, const ContentNode& node, ContentReader& reader,
                           std::string_view ignored) const {
    for (const ContentNode& member : node.AsObject()) {
        const auto isMember = [&](const Field& field) { return field.name == member.key; };
        // One extra name may be passed in that belongs to the caller and is no field.
        if (member.key == ignored || std::any_of(fields.begin(), fields.end(), isMember)) continue;
        member.Fail(name + " has no field \"" + member.key + "\"");
    }
    for (const Field& field : fields) {
        // Null stands for "none": the field keeps its initial value, and its fallback is not used.
        const ContentNode* given = node.Find(field.name);
        if (given && !given->IsNull()) {
            field.operations->read(FieldOf(instance, field), *given, reader);
        } else if (field.required) {
            node.Fail(name + " needs \"" + std::string{field.name} + "\"");
        } else if (field.fallback && !given) {
            // A fallback is written as content text and goes through the same read as a given
            // value. It borrows the object's file and line, so an error in it is reported there.
            ContentNode fallback = TextNode(field.fallback);
            fallback.file = node.file;
            fallback.line = node.line;
            field.operations->read(FieldOf(instance, field), fallback, reader);
        }
    }
    for (const Check& check : checks) {
        try {
            check.call(instance);
        } catch (const std::exception& error) {
            // A check knows only its own problem; this adds the type's name and the place in the
            // content.
            node.Fail(name + ": " + error.what());
        }
    }
}

void TypeDescription::Copy(void* to, const void* from) const {
    // Members that no field describes keep the value they had in the target.
    for (const Field& field : fields)
        field.operations->copy(FieldOf(to, field), static_cast<const char*>(from) + field.offset);
}

void TypeDescription::VisitRefs(void* instance, const RefVisitor& visit) const {
    for (const Field& field : fields) {
        // Empty for kinds of field that have no references to visit.
        if (field.operations->visitRefs) field.operations->visitRefs(FieldOf(instance, field), visit);
    }
}

const TypeDescription::NamedAction* TypeDescription::FindAction(std::string_view actionName) const {
    // The search runs backwards, so of several actions with one name the last one added wins.
    const auto found = std::find_if(actions.rbegin(), actions.rend(),
                                    [&](const NamedAction& action) { return action.name == actionName; });
    return found == actions.rend() ? nullptr : &*found;
}

struct TypeRegistry::Tables {
    std::map<std::type_index, ComponentType> byType;
    // Points at entries of the first map, which works because a std::map does not move its entries
    // as it grows. The transparent comparison allows a search by string_view without making a
    // string.
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

TypeRegistry::TypeRegistry() : _tables(std::make_unique<Tables>()) {}
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _tables->byName.find(name);
    return found == _tables->byName.end() ? nullptr : found->second;
}

const ComponentType* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _tables->byType.find(type);
    return found == _tables->byType.end() ? nullptr : &found->second;
}

ComponentType* TypeRegistry::Insert(const std::type_info& type) {
    // Null tells the caller that this type was already there, and nothing changes.
    if (Find(type)) return nullptr;
    const std::string name = TypeName(type);
    // Both tests come before the first insertion, so a clash of names leaves the tables as they
    // were.
    if (Find(name)) throw std::logic_error("two component types are called " + name);
    ComponentType& added = _tables->byType[type];
    added.name = name;
    _tables->byName[name] = &added;
    return &added;
}

}  // namespace engine
