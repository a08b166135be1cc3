#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// Tells the player once when their progress stops being saved, why and what to do, and once more when it is saved
/// again. Each notice stays a few seconds; a small sign stays while saving fails, so that leaving the game then is a
/// choice made knowingly. All of it lets the pointer through, so play goes on under it.
class SavingNotice : public Component {
public:
    static void Describe(Type<SavingNotice>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show(const Ref<SceneObject>& notice);

    Ref<CanvasGroup> group;     ///< Holds the notices.
    Ref<SceneObject> failing;   ///< Shown when saving stops.
    Ref<SceneObject> restored;  ///< Shown when it works again.
    Ref<SceneObject> sign;      ///< Shown while it fails.
    Ref<Text> reason;           ///< In `failing`.
    std::string diskFull;       ///< The reasons, and what to do, in the player's words.
    std::string readOnly;
    std::string folderGone;
    std::string otherTrouble;
    float showSeconds = 6;  ///< Real seconds, from fully shown to fading.
    bool _failing = false;
};

}  // namespace game
