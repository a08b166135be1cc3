#pragma once

#include <memory>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Makes a prototype from a worked-out template.
class TemplateBuilder {
public:
    /// `name` is for a root that does not name itself.
    static std::unique_ptr<SceneObject> Build(const ContentNode& definition, std::string name);

private:
    struct PendingComponent {
        Component* component;
        const ContentNode* fields;
    };

    void Fill(SceneObject& object, const ContentNode& node);
    void AddComponent(SceneObject& object, const ContentNode& fields);

    /// Fields are read once the whole tree stands, as they may refer to any of it.
    std::vector<PendingComponent> _pending;
};

}  // namespace engine
