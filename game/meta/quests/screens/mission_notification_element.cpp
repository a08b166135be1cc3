/*
 * Plays the banner for a finished quest as one coroutine, from the wait above the screen to the
 * slide back out. Play admits one banner at a time through _busy, which Announce clears at its
 * very end. Between the slides, Announce polls the other canvases for a visible title at the
 * resting place, and starts over whenever one appears there.
 */
#include "game/meta/quests/screens/mission_notification_element.h"

#include "framework/services/audio.h"
#include "game/meta/quests/mission_controller.h"

namespace game {

namespace {

constexpr float SlideDistance = 200;  // Canvas units: from above the screen's top.
constexpr float SlideTime = 0.5f;
// With 0.5 seconds of sliding in, the banner stands still for 1.5 seconds.
constexpr float StayTime = 2;  // From the start of the slide in.
constexpr float MakeWayTime = 0.2f;

}  // namespace

void MissionNotificationElement::Describe(Type<MissionNotificationElement>& type) {
    using Banner = MissionNotificationElement;
    type.Required("container", &Banner::container)
        .Required("notificationDescriptionText", &Banner::notificationDescriptionText)
        .Required("achievementAudioSource", &Banner::achievementAudioSource)
        .Field("titleName", &Banner::titleName);
}

void MissionNotificationElement::Play(MissionType kind) {
    // Checked before _busy is touched, so a call that is dropped here does not block later ones.
    if (!MissionController::AreQuestsShown()) return;
    // Tests and sets the flag in one step. A refused call leaves it true, as it was, for the
    // running banner to clear.
    if (std::exchange(_busy, true)) return Log::Info("Cannot play notification, another one in progress.");

    notificationDescriptionText->SetText(MissionController::Instance()->GetMission(kind)->DisplayName);
    StartRoutine(Announce());
}

Routine MissionNotificationElement::Announce() {
    const Vec2 above = _restPosition + Vec2{0, SlideDistance};
    const auto isClear = [this] { return !IsTitleInTheWay(); };
    // Each round is one descent. Only a banner that has stayed its full time leaves the loop, and
    // the sound belongs to the first descent alone.
    for (bool heard = false;;) {
        // Moved up before it is activated, so that it does not flash at its resting place.
        container->SetAnchoredPosition(above);
        container->Object().SetActive(true);
        co_await Until(isClear);

        if (!std::exchange(heard, true)) Audio::Instance()->Play(achievementAudioSource);
        tween::AnchoredY(container, _restPosition.y, SlideTime).Ease(Ease::OutBack);
        const double leaveAt = Time::Now() + StayTime;
        const auto isOver = [this, leaveAt] { return Time::Now() >= leaveAt || IsTitleInTheWay(); };
        co_await Until(isOver);

        // Decided by time alone: if the stay is over just as a title turns up, the banner has had
        // its turn and does not come back.
        const bool makesWay = Time::Now() < leaveAt;
        // A title may turn up during the first half second, while the slide in still runs. Two
        // tweens would then pull at the same position.
        tween::Kill(container->Object());
        const float time = makesWay ? MakeWayTime : SlideTime;
        tween::AnchoredY(container, above.y, time).Ease(makesWay ? Ease::OutQuad : Ease::InBack);
        co_await Seconds(time);
        if (!makesWay) break;
    }
    container->Object().SetActive(false);
    _busy = false;
}

Rect MissionNotificationElement::RestingRect() const {
    // Adds the way that is left to the present rectangle, so the result holds in mid-slide too. At
    // 200 units above rest and a scale factor of 2, the rectangle moves by -400 pixels.
    return container->WorldRect().Moved((_restPosition - container->AnchoredPosition()) * Canvas::ScaleFactor());
}

bool MissionNotificationElement::IsTitleInTheWay() const {
    const Rect place = RestingRect();
    for (const Ref<Canvas>& canvas : Canvas::AllOnScreen()) {
        // The banner's own canvas is left out, so its own texts cannot hold it back.
        if (&canvas->Object() != &Object() && IsTitleWithin(canvas->Object(), place)) return true;
    }
    return false;
}

bool MissionNotificationElement::IsTitleWithin(const SceneObject& object, const Rect& place) const {
    if (object.Name() == titleName) {
        const Ref<Text> title = object.Get<Text>();
        // The text's alpha and that of its canvas groups multiply: 0.5 and 0.5 count as 0.25. A
        // title that is faded out, empty or disabled does not hold the banner up.
        if (title && title->IsEnabled() && !title->GetText().empty() &&
            title->color.a * CanvasGroup::AlphaOf(object) >= FaintestAlpha &&
            !RectTransform::WorldRectOf(object).Intersection(place).IsEmpty()) {
            return true;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // An inactive child is skipped with all that is below it, and the walk does not enter a
        // child that has a canvas of its own.
        if (child.IsActiveSelf() && !child.Get<Canvas>() && IsTitleWithin(child, place)) return true;
    }
    return false;
}

}  // namespace game
