/*
 * Scrolls the belt's texture and tells listeners when the runner steps on or off, passing the
 * belt's direction both times so that a listener can undo on exit what it did on entry.
 */
#include "game/runner/obstacles/conveyor_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void ConveyorBehaviour::Describe(Type<ConveyorBehaviour>& type) {
    type.Field("direction", &ConveyorBehaviour::direction)
        .Field("conveyorAnimationSpeed", &ConveyorBehaviour::conveyorAnimationSpeed);
}

void ConveyorBehaviour::OnStart() {
    _renderers = Object().GetAllInChildren<MeshRenderer>();
    // Without renderers the loop body never runs, so front() is not called on an empty list.
    for (const Ref<MeshRenderer>& renderer : _renderers) renderer->SetMaterial(_renderers.front()->SharedMaterial());
}

void ConveyorBehaviour::OnFrame() {
    // At 1.25 repeats a second, two seconds give an offset of 2.5, or -2.5 against the runner.
    for (const Ref<MeshRenderer>& renderer : _renderers) renderer->OwnMaterial().offset = {0, float(Direction()) * _t};
    _t += Time::Delta() * conveyorAnimationSpeed;
}

void ConveyorBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag("Player")) Enter.Raise(Direction());
}

void ConveyorBehaviour::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag("Player")) Exit.Raise(Direction());
}

}  // namespace game
