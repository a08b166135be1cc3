#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace game {

/// The HUD's way to the quests, with a dot while something can be claimed.
class DailyQuestsButtonController : public framework::UiController<> {
public:
    static void Describe(Type<DailyQuestsButtonController>& type);

    void Initialize() override {}
    void Open() override;
    void Close() override;
    void Dispose() override {}

    /// Opens it for a player who has come far enough, and else closes it.
    void TryOpen();
    void OnButtonClicked();

private:
    void RefreshDot();
    void StopListening();

    Ref<SceneObject> container;
    Ref<SceneObject> notification;  ///< The dot.
};

}  // namespace game
