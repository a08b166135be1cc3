#pragma once

#include "engine/ui/ui.h"
#include "game/meta/quests/mission_type.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The banner that slides in from the top when a quest is finished.
class MissionNotificationElement : public Component {
public:
    static void Describe(Type<MissionNotificationElement>& type);

    /// Refused while the last one still shows.
    void Play(MissionType kind);

private:
    void OnEnable() override { _restPosition = container->AnchoredPosition(); }
    void Leave();

    Ref<RectTransform> container;
    Ref<Text> notificationDescriptionText;
    Ref<AudioSource> achievementAudioSource;

    Vec2 _restPosition{0};
    bool _busy = false;
};

}  // namespace game
