/*
 * Resolves an action's name to a component when content is read, and calls it later through the
 * stored pair. The search climbs from the starting object through its parents, and the first match
 * wins.
 */
#include "engine/assets/bound_action.h"

#include "engine/assets/describe.h"

namespace engine {

void BoundAction::operator()() const {
    // The action expects the address of the complete object, hence the cast to `void*`.
    if (_target) _action->call(dynamic_cast<void*>(_target.Get()));
}

BoundAction BoundAction::Read(const ContentNode& node, ContentReader& reader) {
    const std::size_t colon = node.AsText().find(':');
    // Without a colon `npos + 1` wraps to 0, so the whole text is the name.
    const std::string name = node.text.substr(colon + 1);
    ContentNode start = node;
    start.text = colon == std::string::npos ? "." : node.text.substr(0, colon);

    for (auto object = reader.Read<Ref<SceneObject>>(start); object; object = object->Parent()) {
        for (const Ref<Component>& component : object->GetAll<Component>()) {
            BoundAction bound;
            bound._target = component;
            bound._action = TypeRegistry::Global().Find(typeid(*component.Get()))->FindAction(name);
            if (bound._action) return bound;
        }
    }
    node.Fail("no component has the action \"" + node.text + "\"");
}

}  // namespace engine
