#pragma once

#include "engine/ui/ui.h"
#include "game/meta/quests/mission_type.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The banner that slides in from the top when a quest is finished. It never covers a screen's title: it waits above
/// the screen while one stands where it would come to rest, and goes back up to wait again when one turns up there.
class MissionNotificationElement : public Component {
public:
    static void Describe(Type<MissionNotificationElement>& type);

    /// Refused while the last one still shows or waits.
    void Play(MissionType kind);

private:
    void OnEnable() override { _restPosition = container->AnchoredPosition(); }
    Routine Announce();
    /// Where the banner stands when it has come down, in screen pixels.
    Rect RestingRect() const;
    /// Whether a visible title of another canvas lies under that.
    bool IsTitleInTheWay() const;
    bool IsTitleWithin(const SceneObject& object, const Rect& place) const;

    Ref<RectTransform> container;
    Ref<Text> notificationDescriptionText;
    Ref<AudioSource> achievementAudioSource;
    std::string titleName = "Title";  ///< What the texts that it keeps clear of are called.

    Vec2 _restPosition{0};
    bool _busy = false;
};

}  // namespace game
