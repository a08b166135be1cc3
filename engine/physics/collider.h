#pragma once

#include <memory>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ColliderProxy;
class Model;
class Rigidbody;
struct Geometry;

/// A shape on its object's layer. It belongs to the nearest `Rigidbody` on or above its object, and is static
/// without one. A trigger only notices overlaps; any other collider is solid. Scaled to nothing, it is not there.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { Change(_trigger, trigger); }
    /// In its object's space.
    Vec3 Center() const { return _center; }

    /// Empty for a static collider.
    Ref<Rigidbody> AttachedBody() const;
    /// The object of its body, or its own when it has none.
    SceneObject& BodyObject() const;
    Bounds WorldBounds() const;
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

private:
    friend class ColliderProxy;
    friend class Physics;

    /// Its shape around `Center`, on an object of this world scale.
    virtual Geometry GeometryAt(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { Invalidate(); }
    void OnParentChanged() override { Invalidate(); }
    void Invalidate();

    bool _trigger = false;
    Vec3 _center{0};
    std::vector<Ref<Collider>> _ignored;
    std::unique_ptr<ColliderProxy> _proxy;
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Away from `other`.

    /// The object of the other collider's body, or its own when it has none.
    SceneObject& Object() const { return other.BodyObject(); }
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    Geometry GeometryAt(Vec3 scale) const override;

    Vec3 _size{1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    void SetRadius(float radius) { Change(_radius, radius); }

private:
    Geometry GeometryAt(Vec3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    ENGINE_MEMBER_ENUM(Direction, X, Y, Z);

    static void Describe(Type<CapsuleCollider>& type);

private:
    Geometry GeometryAt(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;  ///< From tip to tip.
    Direction _direction = Direction::Y;
};

/// A simplified convex hull of a model: the authored one, or else that of the `MeshRenderer` on its object.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

private:
    Geometry GeometryAt(Vec3 scale) const override;

    Asset<Model> _model;
    mutable std::vector<Vec3> _corners;  ///< Found on first use.
};

}  // namespace engine
