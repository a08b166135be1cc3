#pragma once

#include "engine/core/math.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
};

/// For a component that reacts to the pointer. Its object catches the pointer in its rectangle, and also hears of the
/// pointer on a `raycastTarget` below it.
class IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the object that was pressed, wherever the pointer is; also when a drag above it takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a press and a release on it, with no drag handled between.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether pressing it would do anything now. It gets its events either way.
    virtual bool IsInteractable() const { return true; }

protected:
    ~IPointerHandler() = default;
};

/// For a component that follows drags which start in its rectangle, also on a control below it.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// When false, a drag goes on to the handlers above it.
    virtual bool AcceptsDrag() const { return true; }

protected:
    ~IDragHandler() = default;
};

}  // namespace engine
