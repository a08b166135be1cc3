#pragma once

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ButtonElementController;
class OnOffElement;
class SettingsPopupView;

/// Switches vibration and sound. Game time stands still while it is open, and it unmounts itself after closing.
class SettingsPopupController : public framework::UiController<SettingsPopupView> {};

class SettingsPopupView : public PopupView<SettingsPopupController> {
public:
    static void Describe(Type<SettingsPopupView>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

private:
    void Bind() override;
    void Unbind() override;

    void OnCloseButtonClicked();
    void OnVibrationToggleChanged(bool isEnabled);
    void OnSfxToggleChanged(bool isEnabled);
    void ShowIcons();

    Ref<OnOffElement> _vibrationToggle;
    Ref<OnOffElement> _sfxToggle;
    Ref<ButtonElementController> closeButton;
    Ref<Image> vibrationImage;
    Ref<Image> soundImage;
    Asset<Sprite> vibrationOnIcon;
    Asset<Sprite> vibrationOffIcon;
    Asset<Sprite> soundOnnIcon;
    Asset<Sprite> soundOffIcon;
};

}  // namespace game
