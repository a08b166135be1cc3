#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a placement under its parent, children and components.
class SceneObject final : public Entity {
public:
    /// A new, active, empty object.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, with slashes between.
    std::string Path() const override;
    /// Counts up through a world's life, so it gives a stable order and is never used again.
    std::uint64_t Id() const { return _id; }

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerWithChildren(Layer layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// True when it and all its ancestors are switched on. A template's objects never are.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Destroys it, with its children, at the end of the frame. Twice is harmless.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    /// True from `Destroy` of it or an ancestor until the end of the frame.
    bool IsDestroying() const;

    /// A copy with its children and the described fields of their components. References inside it point at the
    /// copy. It keeps the local placement.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = {}) const;
    /// The same at a world position and rotation, set before any hook runs.
    Ref<SceneObject> Clone(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// An empty `parent` makes it a root. Throws if `parent` lies below it.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlacement);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant called "Name"; "Name/Inner" goes on from there.
    Ref<SceneObject> Find(std::string_view path) const;

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return Vec3{Matrix()[3]}; }
    Quat Rotation() const { return Placed()._rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The product of the local scales from the root down.
    Vec3 Scale() const { return Placed()._scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    /// Moves by a world offset.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    /// From now on its local placement is its world placement, whatever its parent does.
    void IgnoreParentPlacement();
    void LookAt(Vec3 point, Vec3 up = axis::Up);

    /// From its space to the world.
    const Mat4& Matrix() const { return Placed()._matrix; }
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last value whenever the world placement may have changed.
    std::uint32_t TransformVersion() const { return Placed()._version; }

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstComponent(typeid(T), [](Component& component) -> void* {
            return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(&component));
        }));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (Ref<T> found = Get<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!child->_activeSelf && inactive == Inactive::Skip) continue;
            if (Ref<T> found = child->GetInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectTree(found, inactive);
        return found;
    }
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Add(std::unique_ptr<Component>{component});
        return component;
    }
    void Add(std::unique_ptr<Component> component);
    int ComponentCount() const { return int(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;
    friend class TreeCopy;

    SceneObject() = default;

    /// The first component that `cast` turns into a `type`. Casting is slow, and the same few types are asked for
    /// every frame, so each answer is kept until the components change.
    void* FirstComponent(const std::type_info& type, void* (*cast)(Component&)) const;
    /// Every change to the components goes through these two, which forget what was found.
    Component& Hold(std::unique_ptr<Component> component);
    /// Out of the list, so that nothing its destruction does can find it there. Throws `std::logic_error` when the
    /// object does not hold it.
    std::unique_ptr<Component> Release(const Component& component);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void CollectTree(std::vector<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (child->_activeSelf || inactive == Inactive::Include) child->CollectTree(found, inactive);
        }
    }

    /// The object in whose space its local placement lies; null for the world's.
    const SceneObject* Space() const { return _ignoresParent ? nullptr : _parent; }
    const SceneObject& Placed() const {
        if (_moved) UpdatePlacement();
        return *this;
    }
    void UpdatePlacement() const;
    void MarkMoved();
    std::vector<SceneObject*>& Siblings() const;
    /// Brings `_active` of this tree up to date, then runs the hooks that follow from it.
    void RefreshActive();
    void PropagateActive(bool parentActive, std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    std::uint64_t _id = 0;
    Layer _layer;
    bool _activeSelf = true;
    bool _active = false;
    bool _isPrototype = false;
    bool _destroyRequested = false;
    bool _ignoresParent = false;
    mutable bool _moved = true;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<std::pair<const std::type_info*, void*>> _found;  ///< What `FirstComponent` found, by type.

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _matrix;
    mutable Quat _rotation;
    mutable Vec3 _scale{1};
    mutable std::uint32_t _version = 0;
};

}  // namespace engine
