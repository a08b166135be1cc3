#pragma once

#include "framework/ui/ui_controller.h"
#include "framework/ui/ui_system.h"
#include "game/prelude.h"

namespace game {

class ButtonElementController;

/// The controller of a screen that takes itself off the display.
template <class TView>
class UnmountingController : public framework::UiController<TView> {
public:
    /// Closes it, and unmounts it when it has closed.
    void UnmountPanel() {
        this->OnClosed({this, [this] { UISystem::Unmount(this); }});
        framework::UiController<TView>::Close();
    }
};

/// A view that is there at once, under the money and ticket counters. Its close button shrinks it away and unmounts
/// the controller on its object. Its default links fit "widgets/popup" with a "widgets/pressable_close".
class ShrinkingPopupView : public UiView<> {
public:
    static void Describe(Type<ShrinkingPopupView>& type);

    virtual void OnCloseButtonClicked();

protected:
    void Bind() override;
    void Unbind() override;

private:
    Ref<ButtonElementController> closeButton;
    Ref<SceneObject> backgroundClose;  ///< The backdrop.
};

}  // namespace game
