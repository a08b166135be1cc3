#pragma once

#include "game/meta/quests/mission_controller.h"

namespace game {

/// Shows one hint of the quest tutorial from inside the screen that it points at, so that it is hidden and covered
/// with that screen.
class QuestHintElement : public Component {
public:
    static void Describe(Type<QuestHintElement>& type) {
        type.Required("hint", &QuestHintElement::hint).Required("picture", &QuestHintElement::picture);
    }

private:
    void OnLateFrame() override { picture->SetActive(MissionController::Instance()->IsTutorialHintShown(hint)); }

    int hint = 0;  ///< Its place among the controller's `tutorialHints`.
    Ref<SceneObject> picture;
};

}  // namespace game
