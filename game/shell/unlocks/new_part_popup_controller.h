#pragma once

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class NewPartPopupView;
class StatComparison;
class WeaponPartBehaviour;

struct NewPartPopupModel {
    Ref<WeaponPartBehaviour> OldPart;  ///< May be empty.
    Ref<WeaponPartBehaviour> NewPart;
};

/// Presents an improved gun part. It unmounts itself when it has closed.
class NewPartPopupController : public framework::UiController<NewPartPopupView, NewPartPopupModel> {
public:
    void Close() override;
    void Dispose() override;

    Action CallbackAction;  ///< Runs once, when it is unmounted.
};

class NewPartPopupView : public PopupView<NewPartPopupController> {
public:
    static void Describe(Type<NewPartPopupView>& type);

    void OnConfirmButtonClicked();

private:
    void Bind() override;
    void Unbind() override;

    Ref<Text> oldLevelText;
    Ref<Text> newLevelText;
    Ref<StatComparison> stats;
    Ref<Button> confirmButton;
    Ref<RawImage> rawImage;
    float previewScale = 1;

    bool _isFilming = false;
};

}  // namespace game
