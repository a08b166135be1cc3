/*
 * Moves the content by drags and, once released, by its remaining speed and a spring. The offset
 * is not stored but read from the content's anchored position, so moves made elsewhere count as
 * well. `OnDrag` places the content, while `OnLateFrame` measures the speed during a drag and
 * afterwards uses it up.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float GlideDecay = 2.6f;
constexpr float SpringRate = 14;
constexpr float BrakeRate = 30;  ///< Of a glide that has run past an end.
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 4;  ///< Units a second.
constexpr float RestDistance = 0.2f;
constexpr float MaxOverdrag = 160;  ///< Units that a drag can pull it past an end.

// The share left of something that decays at `rate`. Two steps of 1/60 s leave as much as one of
// 1/30 s, so movement does not depend on the frame rate.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("interactable", &ScrollView::interactable);
}

float ScrollView::Offset() const {
    return content ? Along(content->AnchoredPosition()) : 0;
}

// Leaves the velocity alone, so a glide goes on from the new place unless `StopMovement` is
// called.
void ScrollView::SetOffset(float offset) {
    MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    if (!content) return 0;
    return std::max((content->Size() - RectTransform::Of(Object()).Size())[horizontal ? 0 : 1], 0.f);
}

float ScrollView::VerticalPosition() const {
    return 1 - InverseLerp(0, MaxOffset(), Offset());
}

void ScrollView::SetVerticalPosition(float position) {
    SetOffset((1 - position) * MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _dragOffset = _lastOffset = Offset();
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 now{Object().ToLocal({event.position, 0})}, before{Object().ToLocal({event.position - event.delta, 0})};
    _dragOffset += Along(now - before);
    const float inside = std::clamp(_dragOffset, 0.f, MaxOffset()), beyond = _dragOffset - inside;
    // Past an end the content follows at half speed at first and ever more slowly: 320 units
    // beyond show as 80, and 160 is never reached.
    MoveTo(inside + beyond * MaxOverdrag / (std::abs(beyond) + 2 * MaxOverdrag));
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // Also keeps the division by `seconds` below from dividing by zero.
    if (!content || seconds <= 0) return;
    const float offset = Offset();
    if (_dragging) {
        // Runs even in frames without a drag event, so the speed fades while the pointer rests
        // before its release.
        _velocity = Lerp((offset - _lastOffset) / seconds, _velocity, Remaining(VelocitySmoothing, seconds));
        _lastOffset = offset;
        return;
    }
    const float inside = std::clamp(offset, 0.f, MaxOffset());
    float beyond = offset - inside;
    if (beyond == 0 && _velocity == 0) return;

    _velocity *= Remaining(beyond == 0 ? GlideDecay : BrakeRate, seconds);
    // Decay alone would never reach zero, and the early return above needs exact zeros.
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
    beyond = std::abs(beyond) < RestDistance ? 0 : beyond * Remaining(SpringRate, seconds);
    MoveTo(inside + beyond + _velocity * seconds);
}

void ScrollView::MoveTo(float offset) {
    if (!content) return;
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2{-offset, position.y} : Vec2{position.x, offset});
}

}  // namespace engine
