#include "engine/physics/simulation/contacts.h"

#include <tuple>

#include "engine/physics/simulation/physics_world.h"

namespace engine {

namespace {

template <class Hook>
void CallComponents(Ref<SceneObject> object, Hook hook) {
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (component.IsActiveAndEnabled()) Guard(component.GetHandle(), [&] { hook(component); });
    }
}

/// Calls `hook(component, other collider, whether it is the first's side)`. Both sides hear of a contact, whatever
/// the first does to the other's collider.
template <class Hook>
void CallBothSides(const ColliderPair& pair, Hook hook) {
    if (!pair.first || !pair.second) return;
    const auto bodyObject = [](const Collider& collider) -> Ref<SceneObject> {
        const ColliderProxy* proxy = ColliderProxy::Of(collider);
        SceneObject& object = proxy && proxy->GetBody() ? proxy->GetBody()->Object() : collider.BodyObject();
        return &object == &collider.Object() ? nullptr : &object;
    };
    const Ref<SceneObject> listeners[] = {pair.first->Object(), bodyObject(*pair.first), pair.second->Object(),
                                          bodyObject(*pair.second)};
    for (int i = 0; i < 4; ++i) {
        const bool isFirst = i < 2;
        CallComponents(listeners[i],
                       [&](Component& component) { hook(component, isFirst ? *pair.second : *pair.first, isFirst); });
    }
}

/// Null once an earlier contact has disabled the collider or destroyed its object.
ColliderProxy* StillThere(const Ref<Collider>& collider) {
    return collider && !collider->Object().IsDestroying() ? ColliderProxy::Of(*collider) : nullptr;
}

bool Overlaps(const ColliderProxy& a, const ColliderProxy& b) {
    const bool aHasFewer = a.overlaps.size() < b.overlaps.size();
    const std::vector<ColliderProxy*>& list = aHasFewer ? a.overlaps : b.overlaps;
    return std::find(list.begin(), list.end(), aHasFewer ? &b : &a) != list.end();
}

/// Whether and when two colliders touched on their ways through the step.
std::optional<Impact> Sweep(const ColliderProxy& a, const ColliderProxy& b) {
    return a.Shape().Cast(b.Travel() - a.Travel(), Vec3{0}, b.Shape());
}

/// When both are restless, the pair is the younger one's to test.
bool IsLeftToOther(const ColliderProxy& collider, const ColliderProxy& other) {
    return other.IsRestless() && other.Id() >= collider.Id();
}

/// Takes a dynamic body back to where it was at a contact, so that a fast shot bounces or bursts at the gate and not
/// behind it.
class Rewind {
public:
    Rewind(const ColliderProxy& collider, Vec3 offset) {
        const Body* body = collider.GetBody();
        if (!body || !body->IsDynamic() || collider.IsSolid()) return;
        _body = body->Owner();
        _velocity = _body->Velocity();
        _end = body->Object().LocalPosition();
        body->Object().Move(offset);
        _contact = body->Object().LocalPosition();
    }

    /// Lets it fly on, unless the contact has changed its course: then it stays, and is returned.
    Ref<Rigidbody> Finish() const {
        if (!_body) return {};
        SceneObject& object = _body->Object();
        if (_body->Velocity() != _velocity || object.LocalPosition() != _contact || object.IsDestroying()) return _body;
        object.SetLocalPosition(_end);
        return {};
    }

private:
    Ref<Rigidbody> _body;
    Vec3 _velocity;
    Vec3 _contact;
    Vec3 _end;
};

}  // namespace

ColliderPair::ColliderPair(const ColliderProxy& a, const ColliderProxy& b)
    : ids(std::minmax({a.Id(), b.Id()})),
      first(a.Id() < b.Id() ? a.collider : b.collider),
      second(a.Id() < b.Id() ? b.collider : a.collider) {}

void ContactDispatcher::TriggerEnter(const ColliderPair& pair) {
    CallBothSides(pair, [](Component& component, Collider& other, bool) { component.OnTriggerEnter(other); });
}

void ContactDispatcher::TriggerExit(const ColliderPair& pair) {
    CallBothSides(pair, [](Component& component, Collider& other, bool) { component.OnTriggerExit(other); });
}

void ContactDispatcher::CollisionEnter(const ColliderPair& pair, Vec3 point, Vec3 normal) {
    CallBothSides(pair, [&](Component& component, Collider& other, bool isFirst) {
        component.OnCollisionEnter({other, point, isFirst ? normal : -normal});
    });
}

void ContactDispatcher::CollisionExit(const ColliderPair& pair, Vec3 point, Vec3 normal) {
    CallBothSides(pair, [&](Component& component, Collider& other, bool isFirst) {
        component.OnCollisionExit({other, point, isFirst ? normal : -normal});
    });
}

bool TriggerContacts::CanMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    // Static colliders share the body "none".
    return a.GetBody() != b.GetBody() && a.IsPresent() && b.IsPresent() && !(a.IsSolid() && b.IsSolid()) &&
           _world.settings.Meeting(a.GetLayer()).Contains(b.GetLayer()) &&
           !ColliderProxy::AreIgnored(a.collider, b.collider);
}

void TriggerContacts::Find() {
    _restless.clear();
    for (ColliderProxy* collider : _world.colliders) {
        collider->Refresh(ColliderProxy::Mover::Simulation);
        if (collider->IsRestless()) _restless.push_back(collider);
    }
    for (ColliderProxy* collider : _restless) {
        if (collider->IsPresent()) FindEntries(*collider);
        FindExits(*collider);
    }
    for (ColliderProxy* collider : _restless) collider->EndStep();
}

void TriggerContacts::FindEntries(ColliderProxy& collider) {
    for (ColliderProxy* other : _world.index.Near(collider.SweptBox(), _world.settings.Meeting(collider.GetLayer()))) {
        if (IsLeftToOther(collider, *other) || !CanMeet(collider, *other) || Overlaps(collider, *other)) continue;
        if (const auto impact = Sweep(collider, *other)) {
            const ColliderProxy& first = collider.Id() < other->Id() ? collider : *other;
            const ColliderProxy& second = collider.Id() < other->Id() ? *other : collider;
            _entries.push_back({{first, second}, impact->fraction, first.Travel(), second.Travel()});
        }
    }
}

void TriggerContacts::FindExits(ColliderProxy& collider) {
    for (std::size_t i = collider.overlaps.size(); i-- > 0;) {
        ColliderProxy& other = *collider.overlaps[i];
        if (IsLeftToOther(collider, other)) continue;
        if (!CanMeet(collider, other) || !Sweep(collider, other)) Leave(collider, other);
    }
}

void TriggerContacts::Leave(ColliderProxy& a, ColliderProxy& b) {
    std::erase(a.overlaps, &b);
    std::erase(b.overlaps, &a);
    _exits.emplace_back(a, b);
}

void TriggerContacts::Forget(ColliderProxy& collider) {
    while (!collider.overlaps.empty()) Leave(collider, *collider.overlaps.back());
}

void TriggerContacts::Report() {
    std::vector<ColliderPair> exits = std::exchange(_exits, {});
    std::sort(exits.begin(), exits.end(), [](const ColliderPair& a, const ColliderPair& b) { return a.ids < b.ids; });
    for (const ColliderPair& pair : exits) ContactDispatcher::TriggerExit(pair);

    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.fraction, a.pair.ids) < std::tie(b.fraction, b.pair.ids);
    });
    for (const Entry& entry : _entries) Report(entry);
    _entries.clear();
    _stopped.clear();
}

void TriggerContacts::Report(const Entry& entry) {
    ColliderProxy* first = StillThere(entry.pair.first);
    ColliderProxy* second = StillThere(entry.pair.second);
    if (!first || !second || !CanMeet(*first, *second)) return;
    for (const Ref<Rigidbody>& stopped : _stopped) {
        const Body* body = Body::Of(stopped.Get());
        if (body && (body == first->GetBody() || body == second->GetBody())) return;
    }

    first->overlaps.push_back(second);
    second->overlaps.push_back(first);
    const float back = entry.fraction - 1;
    const Rewind rewinds[] = {{*first, entry.firstTravel * back}, {*second, entry.secondTravel * back}};
    ContactDispatcher::TriggerEnter(entry.pair);
    for (const Rewind& rewind : rewinds) {
        if (const Ref<Rigidbody> body = rewind.Finish()) _stopped.push_back(body);
    }
}

void SolidContacts::Find(const std::vector<Dynamics::Touch>& touches) {
    const auto before = std::exchange(_touching, {});
    for (const Dynamics::Touch& touch : touches) {
        const ColliderProxy* a = StillThere(touch.a);
        const ColliderProxy* b = StillThere(touch.b);
        if (!a || !b) continue;
        const ColliderPair pair{*a, *b};
        if (!touch.firm && !before.contains(pair.ids)) continue;
        _touching.insert({pair.ids, {pair, touch.point, pair.first == touch.a ? touch.normal : -touch.normal}});
    }
    for (const auto& [ids, contact] : _touching) {
        if (!before.contains(ids)) _begun.push_back(contact);
    }
    for (const auto& [ids, contact] : before) {
        if (!_touching.contains(ids)) _ended.push_back(contact);
    }
}

void SolidContacts::Report() {
    for (const auto& [pair, point, normal] : std::exchange(_ended, {})) {
        ContactDispatcher::CollisionExit(pair, point, normal);
    }
    for (const auto& [pair, point, normal] : std::exchange(_begun, {})) {
        if (StillThere(pair.first) && StillThere(pair.second)) ContactDispatcher::CollisionEnter(pair, point, normal);
    }
}

}  // namespace engine
