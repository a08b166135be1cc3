/*
 * Duplicates a tree of objects in two passes. The first makes the objects and components and notes
 * each copy under the slot of its original; the second visits the references in the copied
 * components and turns those with a noted target to its copy. One pass would not do, since a
 * reference may point at something that is copied later. The table by slot is shared by the copies
 * made in a world, so each run clears what it wrote. `Clone` switches the tree on last, when it is
 * complete.
 */
#include "engine/assets/type.h"
#include "engine/core/per_world.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

/// By slot, the copy of each entity of the tree being copied; null everywhere else.
PerWorld<std::vector<Entity*>> copiesBySlot;

}  // namespace

/// Copies one tree into the scene, still inactive, and re-points the references that stay inside it.
class TreeCopy {
public:
    static SceneObject& Make(const SceneObject& source, SceneObject* parent) {
        TreeCopy copy;
        SceneObject& root = copy.CopyObject(source, parent);
        copy.RepointReferences();
        return root;
    }

    // Clears only the slots that were written, so the cost follows the size of the tree, not of
    // the table. An entry left behind would send a later copy's references to this one.
    ~TreeCopy() {
        for (std::uint32_t slot : _slots) _copies[slot] = nullptr;
    }

private:
    SceneObject& CopyObject(const SceneObject& source, SceneObject* parent) {
        // The copy may be made inside its own source, and is then no part of it.
        const std::size_t childCount = source._children.size();
        SceneObject& object = _scene.NewObject(parent, false);
        if (!_root) _root = &object;
        Remember(source, object);
        object._name = source._name;
        object._tag = source._tag;
        object._layer = source._layer;
        object._activeSelf = source._activeSelf;
        object._localPosition = source._localPosition;
        object._localRotation = source._localRotation;
        object._localScale = source._localScale;

        object._components.reserve(source._components.size());
        for (const auto& component : source._components) CopyComponent(*component, object);
        object._children.reserve(childCount);
        for (std::size_t i = 0; i < childCount; ++i) {
            // The count taken above keeps out a copy placed directly under its source; this check
            // is for one placed deeper. Cloning A under its child B adds the copy to B before B's
            // children are counted, and without the check the copying would run on into the copy
            // itself.
            if (source._children[i] != _root) CopyObject(*source._children[i], &object);
        }
        return object;
    }

    void CopyComponent(const Component& source, SceneObject& object) {
        // A component that code added and that is not registered belongs to that one object.
        const ComponentType* type = source._type ? source._type : TypeRegistry::Global().Find(typeid(source));
        if (!type) return;
        Component& component = object.Hold(std::unique_ptr<Component>{type->create()});
        component._type = type;
        component._enabled = source._enabled;
        // Casting to a void pointer gives the start of the complete object, which can differ from
        // the address of its `Component` part when a type has several bases.
        type->Copy(dynamic_cast<void*>(&component), dynamic_cast<const void*>(&source));
        Remember(source, component);
        _components.push_back(&component);
    }

    void Remember(const Entity& source, Entity& copy) {
        const std::uint32_t slot = source.GetHandle().slot;
        if (_copies.size() <= slot) _copies.resize(slot + 1);
        _copies[slot] = &copy;
        _slots.push_back(slot);
    }

    void RepointReferences() {
        const RefVisitor repoint = [this](RefBase& ref) {
            const std::uint32_t slot = ref.GetHandle().slot;
            // An empty reference stays empty, and one whose target was not copied goes on pointing
            // at the original target.
            if (ref && slot < _copies.size() && _copies[slot]) ref.Repoint(*_copies[slot]);
        };
        for (Component* component : _components) component->_type->VisitRefs(dynamic_cast<void*>(component), repoint);
    }

    Scene& _scene = Scene::Current();
    std::vector<Entity*>& _copies = *copiesBySlot;
    std::vector<std::uint32_t> _slots;
    std::vector<Component*> _components;
    SceneObject* _root = nullptr;
};

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
    SceneObject& copy = TreeCopy::Make(*this, parent.Get());
    copy.RefreshActive();
    return copy;
}

Ref<SceneObject> SceneObject::Clone(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    SceneObject& copy = TreeCopy::Make(*this, parent.Get());
    copy.SetPositionAndRotation(position, rotation);
    copy.RefreshActive();
    return copy;
}

}  // namespace engine
