/*
 * Implements the object tree: activity, held components, parentage, lookup by path, and placement.
 * Changes of activity are made in two passes, first the flags of the whole subtree and then the
 * hooks, so that hooks see a finished state. World placement is computed on demand: setters change
 * local values and mark the subtree as moved, and UpdatePlacement rebuilds the cached matrix,
 * rotation and scale from the parent. A parent owns its children and the scene owns the roots,
 * with Siblings() giving whichever list holds an object.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// A divisor near zero gives 0 and not infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vec3 SafeDivide(Vec3 value, Vec3 divisor) {
    for (int i = 0; i < 3; ++i) value[i] = std::abs(divisor[i]) > 1e-12f ? value[i] / divisor[i] : 0;
    return value;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Scene::Current().NewObject(parent.Get(), false);
    object._name = std::move(name);
    // The new object starts inactive, and this turns it on if its parent is active or it is a
    // root.
    object.RefreshActive();
    return object;
}

SceneObject::~SceneObject() {
    for (SceneObject* child : std::exchange(_children, {})) delete child;
    // Out of the list and forgotten before they are destroyed, as each removed component is.
    std::vector<std::unique_ptr<Component>> components = std::exchange(_components, {});
    _found.clear();
    components.clear();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer) return;
    // Counts by index and reads the size each time, as a hook may add components to this object.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._live) Guard(component.GetHandle(), [&] { component.OnLayerChanged(); });
    }
}

void SceneObject::SetLayerWithChildren(Layer layer) {
    SetLayer(layer);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only this switch changes; it takes effect once the parent becomes
    // active.
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    // A root acts as if it had an active parent, unless it is a prototype; so nothing in a
    // prototype becomes active and none of its hooks run.
    PropagateActive(_parent ? _parent->_active : !_isPrototype, affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf;
    // The children depend on this flag alone, so if it is unchanged the subtree needs no visit.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) {
        // Routines end here, before any OnDisable of this change runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->PropagateActive(active, affected);
}

void SceneObject::Destroy() {
    if (_isPrototype) throw std::logic_error("a template cannot be destroyed");
    // The flag keeps an object from being queued twice.
    if (!std::exchange(_destroyRequested, true)) Scene::Current().Destroy(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    // The time is compared when the scene runs its destruction, so a delay of zero or less takes
    // effect at the next such run.
    Scene::Current().DestroyAt(*this, Time::Now() + gameSeconds);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : _children) child->Destroy();
}

bool SceneObject::IsDestroying() const {
    // A doomed ancestor counts too, so an object moved out of that tree in time is no longer being
    // destroyed.
    return _destroyRequested || (_parent && _parent->IsDestroying());
}

void SceneObject::Add(std::unique_ptr<Component> component) {
    Hold(std::move(component)).Refresh();
}

// Takes ownership without running any hook; Add is the same step followed by Refresh.
Component& SceneObject::Hold(std::unique_ptr<Component> component) {
    component->_object = this;
    // The lookup cache also remembers types that were not found, so a new component makes it
    // stale.
    _found.clear();
    return *_components.emplace_back(std::move(component));
}

// Gives ownership to the caller and runs no hooks; dropping the result destroys the component.
std::unique_ptr<Component> SceneObject::Release(const Component& component) {
    const auto held = std::ranges::find_if(_components, [&](const auto& own) { return own.get() == &component; });
    if (held == _components.end()) {
        throw std::logic_error(fmt::format("{} does not hold the {} to release", Path(), TypeName(typeid(component))));
    }
    std::unique_ptr<Component> released = std::move(*held);
    _components.erase(held);
    _found.clear();
    return released;
}

void* SceneObject::FirstComponent(const std::type_info& type, void* (*cast)(Component&)) const {
    for (const auto& [known, found] : _found) {
        // A null result is an answer as well: the type was searched for before and is not held.
        if (known == &type) return found;
    }
    void* found = nullptr;
    for (const auto& component : _components) {
        if ((found = cast(*component))) break;
    }
    _found.emplace_back(&type, found);
    return found;
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Get() == _parent) return;
    if (_isPrototype || (parent && parent->_isPrototype)) throw std::logic_error("a template cannot be re-parented");
    if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot become its own descendant");

    // The world placement has to be read while the old parent is still set.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    // Siblings() depends on _parent, so the object leaves the old list before the assignment and
    // enters the new one after it.
    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPlacement) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetLocalScale(Space() ? SafeDivide(scale, _parent->Scale()) : scale);
    }
    // The new parent may differ in activity, so enable or disable hooks can run here, before the
    // parent change is announced.
    RefreshActive();
    Scene::AnnounceParentChange(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Current().roots;
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself, which was just taken out. Of A, B and C, moving
    // A to 2 gives B, C, A; a larger index does the same.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    Scene::AnnounceParentChange(*this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Searches level by level, so the nearest match wins. Each part of the path may lie at any
    // depth below the one before: "arm/hand" finds an arm anywhere below this object and then a
    // hand anywhere below that arm. If that arm has no hand, the search goes on to other arms.
    std::vector<SceneObject*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& candidate = *queue[i];
        if (candidate._name == path.substr(0, slash)) {
            if (slash == path.npos) return candidate;
            if (Ref<SceneObject> found = candidate.Find(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate._children.begin(), candidate._children.end());
    }
    return {};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Normalizing again would change the last bits of a rotation that is only being put back.
    const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f;
    _localRotation = isUnit ? rotation : glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Space() ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // For unit rotations the conjugate is the inverse, so this takes the parent's turn out of the
    // world rotation.
    SetLocalRotation(Space() ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::IgnoreParentPlacement() {
    _ignoresParent = true;
    MarkMoved();
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation is kept.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return Vec3{Matrix() * Vec4{localPoint, 1}};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Space() ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the placement in reverse order: move, turn, scale. With position 1 and scale 2 on an
    // axis and no rotation, a parent-space 5 becomes (5 - 1) / 2 = 2.
    return SafeDivide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::UpdatePlacement() const {
    _matrix = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _scale = _localScale;
    if (Space()) {
        // Matrix() has to be asked for before the next two lines, which read the parent's cached
        // fields directly and would not bring them up to date.
        _matrix = _parent->Matrix() * _matrix;
        _rotation = _parent->_rotation * _rotation;
        // Scales multiply axis by axis, so 2 under 3 gives 6; a skew that arises from rotated,
        // unevenly scaled parents shows in the matrix only.
        _scale *= _parent->_scale;
    }
    _moved = false;
    // Rises with each recomputation, not with each setter call: several moves between two reads
    // count once.
    ++_version;
}

void SceneObject::MarkMoved() {
    // Below an object that is marked, all are.
    if (std::exchange(_moved, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
}

}  // namespace engine
