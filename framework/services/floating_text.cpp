/*
 * Shows texts that rise and fade, and keeps them from running into each other. The controller
 * takes an element from its pool, places it over the point and has it prepared, which measures the
 * path it will fly; the element then queues until a free lane is found or it has waited long
 * enough. Once played it is an obstacle for later texts, until its sequence completes and hands it
 * back to the pool. An element has to be prepared before it is lifted, and lifted before it is
 * played, since the search for lanes reads its recorded path.
 */
#include "framework/services/floating_text.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui.h"

namespace framework {
namespace {

constexpr int InitialElements = 10;
constexpr float SwollenScale = 1.2f;
constexpr float ShakeStrength = 0.1f;
constexpr int ShakeVibrato = 1;
constexpr float ShakeRandomness = 45;
constexpr Ease FadeEase = Ease::InCubic;  ///< Stays solid long enough to be read.
constexpr double MaxWait = 1;             ///< Game seconds: a text that waits longer would tell of something long past.

}  // namespace

void FloatingTextBehaviour::Describe(Type<FloatingTextBehaviour>& type) {
    type.Required("textField", &FloatingTextBehaviour::_textField)
        .Required("iconImage", &FloatingTextBehaviour::iconImage)
        .Field("textRectTransform", &FloatingTextBehaviour::_textRectTransform, ".")
        .Field("clearOfSides", &FloatingTextBehaviour::clearOfSides);
}

void FloatingTextBehaviour::Initialize(const std::string& text, Color textColor, Asset<Sprite> icon, float targetYValue,
                                       float duration, bool lateFade, Action onComplete) {
    Prepare(text, textColor, std::move(icon), targetYValue, duration, lateFade);
    Play(std::move(onComplete));
}

void FloatingTextBehaviour::Prepare(const std::string& text, Color textColor, Asset<Sprite> icon, float targetYValue,
                                    float duration, bool lateFade) {
    iconImage->Object().SetActive(bool(icon));
    iconImage->SetSprite(std::move(icon));
    _textField->Object().SetActive(true);
    _textField->SetText(text);
    _textField->SetColor(textColor);
    Object().SetLocalScale(1);
    _start = _textRectTransform->AnchoredPosition();
    _rise = 0;
    _shake = {};
    _duration = duration;
    _targetYValue = targetYValue;
    _lateFade = lateFade;

    Layout::Flush();  // The row fits the new text.
    Place();
    const Rect area = _textRectTransform->WorldRect();
    // Only an early swell happens while the text can be seen.
    const float swell = lateFade ? 1 : SwollenScale;
    // Kept in screen pixels, to compare with other texts. A text of 200 by 50 that swells early is
    // recorded as 240 by 60 around the same centre, and a rise of 300 canvas units at scale 2 as
    // 600.
    _flight = {Rect::Around(area.Center(), area.Size() * swell), targetYValue * Object().Scale().y, Time::Now(),
               duration};
    Hide();
}

void FloatingTextBehaviour::Play(Action onComplete) {
    _textField->Object().SetActive(true);
    iconImage->Object().SetActive(bool(iconImage->sprite));
    // Replaces the time noted in `Prepare`, so that a wait in between does not count as time in
    // flight.
    _flight.start = Time::Now();
    Animate(_duration, _targetYValue, _lateFade);
    _sequence.OnComplete(this, [this, onComplete] {
        Hide();
        onComplete();
    });
}

void FloatingTextBehaviour::Dispose() {
    // Killed first, so that no tween writes over the values reset below, which the next use of the
    // element relies on.
    _sequence.Kill();
    Hide();
    Object().SetLocalScale(1);
    _textRectTransform->SetAnchoredPosition({});
    _textField->SetAlpha(1);
    iconImage->SetAlpha(1);
}

void FloatingTextBehaviour::Lift(float pixels) {
    // The start is in canvas units and the path in pixels: at scale 2, a lift of 88 pixels adds 44
    // to the one and 88 to the other.
    _start.y += pixels / Object().Scale().y;
    _flight.area = _flight.area.Moved({0, pixels});
    Place();
}

void FloatingTextBehaviour::Animate(float duration, float targetYValue, bool lateFade) {
    const float half = duration / 2;
    // For a duration of 1, an early swell grows until 0.25 and shakes until 0.5, while text and
    // icon fade from 0 to 1. With a late fade the text fades from 0.5 to 1; the swell, the shake
    // and the icon's fade start at 1, and the sequence ends at 1.5.
    const float swellStart = lateFade ? duration : 0;
    const float fadeTime = lateFade ? half : duration;
    const auto getShake = [this] { return _shake; };
    const auto setShake = [this](Vec3 shake) { _shake = shake; };

    _sequence.Kill();
    _sequence = tween::MakeSequence(this);
    // The rise and the shake only store their values, and `Place` adds both to the start on each
    // update, so that neither overwrites the position set by the other.
    _sequence.Insert(0, tween::Value(this, 0, targetYValue, duration, [this](float rise) { _rise = rise; }))
        .Insert(swellStart, tween::Scale(Object(), SwollenScale, duration / 4))
        .Insert(swellStart,
                tween::Shake(this, getShake, setShake, Vec3{ShakeStrength}, half, ShakeVibrato, ShakeRandomness))
        .Insert(swellStart, tween::Fade(iconImage, 0, fadeTime).Ease(FadeEase))
        .Insert(duration - fadeTime, tween::Fade(_textField, 0, fadeTime).Ease(FadeEase))
        .OnUpdate(this, &FloatingTextBehaviour::Place);
}

void FloatingTextBehaviour::Place() {
    _textRectTransform->SetAnchoredPosition(_start + Vec2{0, _rise} + Vec2{_shake});

    // A long text over the side of the lane would hang off a narrow screen, or run up to its very edge.
    Vec3 position = Object().Position();
    const float side = std::min(clearOfSides * Canvas::ScaleFactor(), Screen::Width() / 4);
    // Capped so that the lower bound of the clamp does not pass the upper one. On a screen 1000
    // wide with sides of 50, a text 300 wide keeps its position between 200 and 800, and one of
    // 900 or more is held at 500.
    const float width = std::min(_textRectTransform->Size().x * Object().Scale().x, Screen::Width() - 2 * side);
    position.x = std::clamp(position.x, side + width / 2, Screen::Width() - side - width / 2);
    Object().SetPosition(position);
}

void FloatingTextBehaviour::Hide() {
    _textField->Object().SetActive(false);
    iconImage->Object().SetActive(false);
}

void FloatingTextController::Describe(Type<FloatingTextController>& type) {
    type.Field("respectPointOffset", &FloatingTextController::respectPointOffset)
        .Field("clearOfTop", &FloatingTextController::clearOfTop)
        .Field("clearOfBottom", &FloatingTextController::clearOfBottom)
        .Required("prefab", &FloatingTextController::prefab);
}

void FloatingTextController::PlayAnimation(const std::string& textToBePlayed, Vec3 worldPos, Color textColor,
                                           Asset<Sprite> icon, float duration, float targetYValue, bool lateFade) {
    const Vec2 screenPoint{Camera::Main()->WorldToScreenPoint(worldPos + respectPointOffset)};
    if (_floatingTextPool.empty()) _floatingTextPool.push_back(prefab.Instantiate(Object()));
    const Ref<FloatingTextBehaviour> element = _floatingTextPool.front();
    _floatingTextPool.pop_front();

    element->Object().SetPosition({screenPoint, 0});
    element->Prepare(textToBePlayed, textColor, icon, targetYValue, duration, lateFade);
    // No text rises into the bars at the top, where it would run under the banners that slide in there.
    const float top = Screen::Height() - clearOfTop * Canvas::ScaleFactor();
    const FloatingPath& flight = element->Flight();
    if (flight.area.max.y + flight.rise > top) {
        // With 300 pixels left below `top` at scale 2, the rise is cut to 150 canvas units. A text
        // that already reaches above `top` gets no upward rise.
        const float rise = std::max(0.0f, top - flight.area.max.y) / element->Object().Scale().y;
        element->Prepare(textToBePlayed, textColor, std::move(icon), std::min(rise, targetYValue), duration, lateFade);
    }
    // Queued even when there is room, so that texts already waiting get their turn first.
    _waiting.push_back({element, Time::Now()});
    PlayWaiting();
}

void FloatingTextController::OnFrame() {
    if (!_waiting.empty()) PlayWaiting();
}

void FloatingTextController::PlayWaiting() {
    std::erase_if(_playing, [](const Ref<FloatingTextBehaviour>& playing) { return !playing; });
    std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.element; });
    const float scale = Canvas::ScaleFactor();
    const Rect room{{0, clearOfBottom * scale}, {Screen::Width(), Screen::Height() - clearOfTop * scale}};
    const double now = Time::Now();

    std::vector<Waiting> stillWaiting;
    for (const Waiting& waiting : std::exchange(_waiting, {})) {
        std::vector<FloatingPath> others;
        // Gathered anew for each waiting text, because one played earlier in this loop is already
        // in the way of the next.
        for (const Ref<FloatingTextBehaviour>& playing : _playing) others.push_back(playing->Flight());
        FloatingPath flight = waiting.element->Flight();
        flight.start = now;
        const std::optional<float> lift = FreeLane(flight, others, room);
        // A text that has waited long enough plays where it stands, even over another.
        if (lift || now - waiting.since >= MaxWait) {
            Play(waiting.element, lift.value_or(0));
        } else {
            stillWaiting.push_back(waiting);
        }
    }
    _waiting = std::move(stillWaiting);
}

void FloatingTextController::Play(const Ref<FloatingTextBehaviour>& element, float lift) {
    // Captures a copy of the reference, since the one passed in belongs to a list that is gone by
    // the time the rise completes.
    const auto takeBack = [this, element] {
        element->Dispose();
        std::erase(_playing, element);
        _floatingTextPool.push_back(element);
    };
    element->Lift(lift);
    element->Play({this, takeBack});
    _playing.push_back(element);
}

void FloatingTextController::OnCreate() {
    for (int i = 0; i < InitialElements; ++i) _floatingTextPool.push_back(prefab.Instantiate(Object()));
}

void FloatingTextController::OnDestroy() {
    for (const Ref<FloatingTextBehaviour>& element : std::exchange(_floatingTextPool, {})) {
        if (element) element->Dispose();
    }
}

}  // namespace framework
