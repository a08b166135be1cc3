#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer.h"

namespace engine {

class RectTransform;

/// Shows the part of a larger child that lies in its own rectangle. The child follows drags, glides on after them and
/// springs back from beyond its ends, on real time. It is anchored at the top, or at the left to scroll sideways.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> GetContent() const { return content; }
    void SetContent(Ref<RectTransform> newContent) { content = newContent; }

    /// Units scrolled from the start.
    float Offset() const;
    /// Kept between 0 and `MaxOffset`.
    void SetOffset(float offset);
    float MaxOffset() const;
    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    /// Units a second, away from the start.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    bool AcceptsDrag() const override { return interactable; }

    bool interactable = true;

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<RectTransform> content;

private:
    void MoveTo(float offset);
    /// The length of `vector` in the direction of scrolling.
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }

    bool horizontal = false;
    bool _dragging = false;
    float _dragOffset = 0;  ///< Where the drag would have taken it without ends.
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace engine
