#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace game {

class ButtonElementController;
class LevelBehaviour;

/// An element of the HUD that is one pressable button.
class HudButton : public framework::UiController<> {
public:
    static void Describe(Type<HudButton>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

protected:
    virtual void OnClick() = 0;

private:
    Ref<ButtonElementController> button;
};

/// Mounts a settings popup.
class SettingsButtonController : public HudButton {
    void OnClick() override;
};

/// Asks for the run to start.
class StartButtonController : public HudButton {
public:
    static inline StaticEvent<> Clicked;

private:
    void OnClick() override { Clicked.Raise(); }
};

/// A debugging aid: put into a level ("widgets/end_level_button"), it wins that level.
class SampleEndGameElementController : public HudButton {
public:
    static void Describe(Type<SampleEndGameElementController>& type);

private:
    void OnCreate() override { Initialize(); }
    void OnStart() override { Open(); }
    void OnClick() override { StartRoutine(EndLevel()); }
    Routine EndLevel();

    Ref<LevelBehaviour> level;
};

}  // namespace game
