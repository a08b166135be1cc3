#include "game/shell/popups/settings_popup_controller.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "framework/ui/ui_system.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/popups/on_off_element.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

void SettingsPopupView::Describe(Type<SettingsPopupView>& type) {
    using View = SettingsPopupView;
    type.Base<PopupView>()
        .Required("vibrationToggle", &View::_vibrationToggle)
        .Required("sfxToggle", &View::_sfxToggle)
        .Required("closeButton", &View::closeButton)
        .Required("vibrationImage", &View::vibrationImage)
        .Required("soundImage", &View::soundImage)
        .Required("vibrationOnIcon", &View::vibrationOnIcon)
        .Required("vibrationOffIcon", &View::vibrationOffIcon)
        .Required("soundOnnIcon", &View::soundOnnIcon)
        .Required("soundOffIcon", &View::soundOffIcon);
}

void SettingsPopupView::Initialize() {
    PopupView::Initialize();
    ShowIcons();
}

void SettingsPopupView::Open() {
    PopupView::Open();
    closeButton->Open();
    Time::SetScale(0);
}

void SettingsPopupView::Close() {
    if (!Opened()) return;
    PopupView::Close();
    closeButton->Close();
    Time::SetScale(1);
    DoAfterAnimation = {this, [this] { UISystem::Unmount(Controller()); }};
}

void SettingsPopupView::Bind() {
    _vibrationToggle->Initialize(PlayerData::VibrationEnabled());
    _sfxToggle->Initialize(PlayerData::SfxEnabled());
    _vibrationToggle->Toggled.Subscribe(this, &SettingsPopupView::OnVibrationToggleChanged);
    _sfxToggle->Toggled.Subscribe(this, &SettingsPopupView::OnSfxToggleChanged);
    closeButton->Connect({this, &SettingsPopupView::OnCloseButtonClicked});
}

void SettingsPopupView::Unbind() {
    _vibrationToggle->Toggled.Unsubscribe(this);
    _sfxToggle->Toggled.Unsubscribe(this);
    closeButton->OnClicked = {};
}

void SettingsPopupView::OnCloseButtonClicked() {
    closeButton->SetInteractable(false);
    Close();
}

void SettingsPopupView::OnVibrationToggleChanged(bool isEnabled) {
    PlayerData::SetVibrationEnabled(isEnabled);
    AnalController::ReportVibrationSettingChanged(isEnabled);
    ShowIcons();
}

void SettingsPopupView::OnSfxToggleChanged(bool isEnabled) {
    PlayerData::SetSfxEnabled(isEnabled);
    AnalController::ReportSfxSettingChanged(isEnabled);
    ShowIcons();
}

void SettingsPopupView::ShowIcons() {
    soundImage->SetSprite(PlayerData::SfxEnabled() ? soundOnnIcon : soundOffIcon);
    vibrationImage->SetSprite(PlayerData::VibrationEnabled() ? vibrationOnIcon : vibrationOffIcon);
}

}  // namespace game
