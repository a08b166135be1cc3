/*
 * Turns the pointer's state into enter, exit, down, up, click and drag events for scene objects.
 * In the pointer phase PointerRouter raycasts through PointerTargets, bubbles the hit up to an
 * object with a fitting handler, and sends the events to that object's components. The pressed and
 * the dragged object are remembered from press to release and may differ, as with a button inside
 * a scrolling list. EventSystem's static functions read and set the state of the same router.
 */
#include "engine/ui/controls/event_system.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/pointer_targets.h"

namespace engine {
namespace {

/// A press that would still be a tap does not become a drag.
constexpr int DefaultDragThreshold = int(EventSystem::TapSlop);

/// `hit` or its nearest ancestor that `handles`; empty in a group that is not interactable.
Ref<SceneObject> Bubble(Ref<SceneObject> hit, bool (*handles)(const SceneObject&)) {
    // Checking the hit alone covers its ancestors too, since AllowsInteraction looks all the way
    // up.
    if (hit && !CanvasGroup::AllowsInteraction(*hit)) return {};
    while (hit && !handles(*hit)) hit = hit->Parent();
    return hit;
}

bool HandlesPointer(const SceneObject& object) {
    return !LiveComponents<IPointerHandler>(object).empty();
}

bool HandlesDrag(const SceneObject& object) {
    const auto handlers = LiveComponents<IDragHandler>(object);
    return std::any_of(handlers.begin(), handlers.end(), [](const auto& handler) { return handler->AcceptsDrag(); });
}

/// Turns the pointer's state into events.
class PointerRouter : public Entity {
public:
    PointerRouter() { World::On(Phase::Pointer).Subscribe(this, &PointerRouter::Update); }

    PointerTargets targets;
    int dragThreshold = DefaultDragThreshold;
    float travel = 0;        ///< The farthest the pointer has been from where it was pressed, in pixels.
    bool dragBegan = false;  ///< Since the press.

private:
    void Update() {
        // Has to come before position is overwritten, as it is measured from the last one.
        _event.delta = Input::PointerPosition() - _event.position;
        _event.position = Input::PointerPosition();
        const bool moved = _event.delta != Vec2{0};
        // Without movement or a button change there is no raycast, so hovering is not updated when
        // objects move under a resting pointer.
        if (!moved && !Input::PointerDown() && !Input::PointerUp()) return;

        // Includes the frame of the release, so a last jump still counts against a tap. In the
        // frame of a press the value is measured from the old press position, but Press then sets
        // it to zero.
        if (Input::PointerHeld() || Input::PointerUp()) {
            travel = std::max(travel, Distance(_event.position, _event.pressPosition));
        }

        const Ref<SceneObject> hit = EventSystem::Raycast(_event.position);
        const Ref<SceneObject> over = Bubble(hit, HandlesPointer);
        if (over != _hovered) {
            // Stores the new object before the exit is sent, so a handler that throws or disables
            // things does not leave the old one hovered.
            Send(std::exchange(_hovered, over), &IPointerHandler::OnPointerExit);
            Send(over, &IPointerHandler::OnPointerEnter);
        }
        // Press comes before Release, so a press and release within one frame still make a click.
        if (Input::PointerDown()) {
            Press(hit, over);
        } else if (moved && _dragged) {
            Drag();
        }
        if (Input::PointerUp()) Release(over);
    }

    void Press(const Ref<SceneObject>& hit, const Ref<SceneObject>& over) {
        _event.pressPosition = _event.position;
        travel = 0;
        dragBegan = false;
        _pressed = over;
        // Only a candidate until the pointer has gone far enough; _dragging tells whether the drag
        // has begun.
        _dragged = Bubble(hit, HandlesDrag);
        _dragging = false;
        Send(_pressed, &IPointerHandler::OnPointerDown);
    }

    void Drag() {
        if (!_dragging) {
            // The threshold is in canvas units and distances are in pixels: 12 units on a screen
            // 2560 high are 24 pixels.
            if (Distance(_event.position, _event.pressPosition) < float(dragThreshold) * Canvas::ScaleFactor()) return;
            _dragging = dragBegan = true;
            // When another object takes the drag, the pressed one is released now and forgotten,
            // so Release sends it neither a second up nor a click. An object that handles both
            // stays pressed until the release.
            if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp);
            Send(_dragged, &IDragHandler::OnBeginDrag);
        }
        Send(_dragged, &IDragHandler::OnDrag);
    }

    void Release(const Ref<SceneObject>& over) {
        // Clears the fields before any event goes out, so handlers run with the press already
        // over. travel and dragBegan stay until the next press, which lets a click handler still
        // ask PressIsTap.
        const Ref<SceneObject> pressed = std::exchange(_pressed, {}), dragged = std::exchange(_dragged, {});
        Send(pressed, &IPointerHandler::OnPointerUp);
        if (std::exchange(_dragging, false)) {
            Send(dragged, &IDragHandler::OnEndDrag);
        } else if (pressed == over) {
            // A click needs the release over the object that was pressed. If both are empty, Send
            // does nothing.
            Send(pressed, &IPointerHandler::OnPointerClick);
        }
    }

    template <class Handler>
    void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&)) const {
        if (!object) return;
        for (const Ref<Handler>& handler : LiveComponents<Handler>(*object)) {
            Guard(handler.GetHandle(), [&] { (*handler.*method)(_event); });
        }
    }

    PointerEvent _event;
    Ref<SceneObject> _hovered, _pressed, _dragged;
    bool _dragging = false;
};

PerWorld<PointerRouter> router;

}  // namespace

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
    return router->targets.At(screenPoint);
}

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> EventSystem::PressTargetAt(Vec2 screenPoint) {
    return Bubble(Raycast(screenPoint), HandlesPointer);
}

int EventSystem::DragThreshold() {
    return router->dragThreshold;
}

void EventSystem::SetDragThreshold(int units) {
    router->dragThreshold = units;
}

// travel keeps the farthest distance, so going 30 pixels out and back at a scale of 2 is no tap,
// the limit being 24. Raising the drag threshold does not widen this limit.
bool EventSystem::PressIsTap() {
    return !router->dragBegan && router->travel < TapSlop * Canvas::ScaleFactor();
}

void EventSystem::Consider(SceneObject& object) {
    router->targets.Consider(object);
}

}  // namespace engine
