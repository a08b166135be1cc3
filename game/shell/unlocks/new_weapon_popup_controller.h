#pragma once

#include <map>
#include <string>

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class NewWeaponPopupView;
class StatComparison;

/// How a gun is named, and placed on the preview stage.
struct WeaponShowcaseData {
    static void Describe(Type<WeaponShowcaseData>& type);

    std::string WeaponName;
    Vec3 PositionOffset{0};
    float Scale = 3.5f;
};

struct WeaponRecordingAreaData {
    static void Describe(Type<WeaponRecordingAreaData>& type);

    /// A gun without an entry has its type's name and the usual placement.
    WeaponShowcaseData Of(WeaponTypes weapon) const;

    std::map<WeaponTypes, WeaponShowcaseData> ShowcaseData;
};

/// Presents the gun won at the finish. It unmounts itself when it has closed.
class NewWeaponPopupController : public framework::UiController<NewWeaponPopupView> {
public:
    /// Raised when the popup shows its gun.
    static inline StaticEvent<> NewWeaponPopupWeaponUnlocked;

    static void Describe(Type<NewWeaponPopupController>& type);

    /// Without a gun to show it reports an error and closes at once.
    void Open() override;
    void Close() override;

    /// Starts filming the gun.
    void SetData();
    std::string GetWeaponName(WeaponTypes weaponTypes) const;

    WeaponTypes WeaponToUnlock = WeaponTypes::None;
    Action CallbackAction;  ///< Runs once, as the closing begins.

private:
    Asset<WeaponRecordingAreaData> showcaseData;
};

class NewWeaponPopupView : public PopupView<NewWeaponPopupController> {
public:
    static void Describe(Type<NewWeaponPopupView>& type);

    void Open() override;
    void OnConfirmButtonClicked();

private:
    void Bind() override;
    void Unbind() override {}

    Ref<Text> weaponNameText;
    Ref<StatComparison> stats;
    Ref<AudioSource> audioSource;
    Ref<Button> confirmButton;
    Ref<RawImage> rawImage;
};

}  // namespace game
