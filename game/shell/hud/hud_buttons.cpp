/*
 * Gives the HUD's buttons one life cycle around a shared button widget: Initialize connects its
 * press to the subclass's OnClick, Open and Close are passed on to it, and Dispose disconnects it.
 * The press actions kept here mount and open the settings popup, or end the level as won after a
 * short delay.
 */
#include "game/shell/hud/hud_buttons.h"

#include "framework/ui/ui_system.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/popups/settings_popup_controller.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

namespace {

constexpr float EndDelay = 0.25f;

}  // namespace

void HudButton::Describe(Type<HudButton>& type) {
    type.Required("button", &HudButton::button);
}

void HudButton::Initialize() {
    button->Connect({this, &HudButton::OnClick});
}

void HudButton::Open() {
    button->Open();
}

void HudButton::Close() {
    button->Close();
}

void HudButton::Dispose() {
    button->Disconnect();
}

void SettingsButtonController::OnClick() {
    UISystem::Mount<SettingsPopupController>([](SettingsPopupController& popup) { popup.Open(); });
}

void SampleEndGameElementController::Describe(Type<SampleEndGameElementController>& type) {
    // Base brings in the required "button" reference, which is private to HudButton and cannot be
    // named here.
    type.Base<HudButton>().Field("level", &SampleEndGameElementController::level, "^");
}

Routine SampleEndGameElementController::EndLevel() {
    co_await Seconds(EndDelay);
    Close();
    level->CompleteLevel(true, LevelBehaviour::LevelCompletionTypes::Default);
}

}  // namespace game
