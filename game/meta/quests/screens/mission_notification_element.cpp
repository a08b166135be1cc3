#include "game/meta/quests/screens/mission_notification_element.h"

#include "engine/ui/ui_tweens.h"
#include "framework/services/audio.h"
#include "framework/services/coroutine_controller.h"
#include "game/meta/quests/mission_controller.h"

namespace game {

namespace {

constexpr float SlideDistance = 200;
constexpr float SlideTime = 0.5f;
constexpr float StayTime = 2;

}  // namespace

void MissionNotificationElement::Describe(Type<MissionNotificationElement>& type) {
    using Banner = MissionNotificationElement;
    type.Required("container", &Banner::container)
        .Required("notificationDescriptionText", &Banner::notificationDescriptionText)
        .Required("achievementAudioSource", &Banner::achievementAudioSource);
}

void MissionNotificationElement::Play(MissionType kind) {
    if (!MissionController::AreQuestsShown()) return;
    if (std::exchange(_busy, true)) return Log::Info("Cannot play notification, another one in progress.");

    container->Object().SetActive(true);
    notificationDescriptionText->SetText(MissionController::Instance()->GetMission(kind)->DisplayName);
    Audio::Instance()->Play(achievementAudioSource);
    container->SetAnchoredPosition(_restPosition + Vec2{0, SlideDistance});
    tween::AnchoredY(container, _restPosition.y, SlideTime).Ease(Ease::OutBack);
    CoroutineController::DoAfterGivenTime(StayTime, {this, &MissionNotificationElement::Leave});
}

void MissionNotificationElement::Leave() {
    tween::AnchoredY(container, _restPosition.y + SlideDistance, SlideTime).Ease(Ease::InBack).OnComplete(this, [this] {
        _busy = false;
        container->Object().SetActive(false);
    });
}

}  // namespace game
