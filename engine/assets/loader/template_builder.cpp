/*
 * Builds a tree of scene objects from a worked-out definition in two passes. Fill walks the
 * definition, sets each object's own properties and creates children and components, while
 * AddComponent notes which node holds each component's fields. Build reads those fields at the
 * end, when every object and component exists.
 */
#include "engine/assets/loader/template_builder.h"

#include "engine/assets/describe.h"
#include "engine/scene/scene.h"

namespace engine {

std::unique_ptr<SceneObject> TemplateBuilder::Build(const ContentNode& definition, std::string name) {
    std::unique_ptr<SceneObject> root{&Scene::Current().NewObject(nullptr, true)};
    // Set before Fill, so that a "name" in the definition replaces it.
    root->_name = std::move(name);
    TemplateBuilder builder;
    builder.Fill(*root, definition);
    for (const auto& [component, fields] : builder._pending) {
        ContentReader reader{component->_object};
        // The cast gives the address of the whole component, which may differ from that of its
        // Component base. AddComponent has applied "enabled" by now.
        component->_type->Read(dynamic_cast<void*>(component), *fields, reader, "enabled");
    }
    return root;
}

void TemplateBuilder::Fill(SceneObject& object, const ContentNode& node) {
    ContentReader reader;
    for (const ContentNode& member : node.AsObject()) {
        // Null leaves the property at its default.
        if (member.IsNull()) continue;
        if (member.key == "name") {
            object._name = member.AsText();
        } else if (member.key == "active") {
            object._activeSelf = member.AsBool();
        } else if (member.key == "layer") {
            object._layer = reader.Read<Layer>(member);
        } else if (member.key == "tag") {
            if (!IsKnownTag(member.AsText())) member.Fail("unknown tag \"" + member.text + "\"");
            object._tag = member.text;
        } else if (member.key == "position") {
            object._localPosition = reader.Read<Vec3>(member);
        } else if (member.key == "rotation") {
            object._localRotation = reader.Read<Quat>(member);
        } else if (member.key == "scale") {
            object._localScale = reader.Read<Vec3>(member);
        } else if (member.key == "components") {
            for (const ContentNode& fields : member.AsObject()) AddComponent(object, fields);
        } else if (member.key == "children") {
            for (const ContentNode& child : member.AsList()) Fill(Scene::Current().NewObject(&object, true), child);
        } else {
            member.Fail("an object has no \"" + member.key + "\"");
        }
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const ContentNode& fields) {
    if (fields.IsNull()) return;
    // What follows "#" only tells keys apart, so "Light#2" is a second "Light". Without a "#" the
    // whole key is the type.
    const std::string typeName = fields.key.substr(0, fields.key.find('#'));
    const ComponentType* type = TypeRegistry::Global().Find(typeName);
    if (!type) fields.Fail("unknown component type \"" + typeName + "\"");

    Component& component = object.Hold(std::unique_ptr<Component>{type->create()});
    component._type = type;
    if (const ContentNode* enabled = fields.Find("enabled")) component._enabled = enabled->AsBool();
    // Points into the definition, which must therefore stay in place until Build has read the
    // fields.
    _pending.push_back({&component, &fields});
}

}  // namespace engine
