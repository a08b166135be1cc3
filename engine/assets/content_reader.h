#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/assets/content_node.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Reads values from content. `Read<M>` (in describe.h) reads any type that a field may have.
class ContentReader {
public:
    /// `object` is where references start from; null outside a template.
    explicit ContentReader(SceneObject* object = nullptr) : _object(object) {}

    template <class M>
    M Read(const ContentNode& node);

    /// Null outside a template.
    SceneObject* Object() const { return _object; }

    static void ReadValue(bool& value, const ContentNode& node) { value = node.AsBool(); }
    static void ReadValue(int& value, const ContentNode& node) { value = node.AsInt(); }
    static void ReadValue(float& value, const ContentNode& node) { value = float(node.AsNumber()); }
    static void ReadValue(double& value, const ContentNode& node) { value = node.AsNumber(); }
    static void ReadValue(std::string& value, const ContentNode& node);
    static void ReadValue(Vec2& value, const ContentNode& node);
    static void ReadValue(Vec3& value, const ContentNode& node);
    static void ReadValue(Vec4& value, const ContentNode& node);
    static void ReadValue(Quat& value, const ContentNode& node);
    static void ReadValue(Color& value, const ContentNode& node);
    static void ReadValue(ContentNode& value, const ContentNode& node) { value = node; }
    static int ReadEnum(const EnumTable& table, const ContentNode& node);
    /// A member's name as a value, for the keys of a table.
    static ContentNode KeyOf(const ContentNode& member, bool asNumber);

    using Matches = bool (*)(SceneObject& object);
    /// The object that the reference `node` names, which must satisfy `matches`; `type` is for the message.
    SceneObject& Resolve(const ContentNode& node, Matches matches, const std::type_info& type) const;

    using MakeAsset = std::shared_ptr<const void> (*)(const ContentNode& source);
    /// The world's one asset of `type` for `source`, an address or the data itself.
    static std::shared_ptr<const void> SharedAsset(const ContentNode& source, const std::type_info& type,
                                                   MakeAsset make);
    /// The worked-out file that the text `address` names; a missing one is reported at `address`.
    static ContentNode DocumentAt(const ContentNode& address);

private:
    SceneObject* _object;
};

}  // namespace engine
