#include "game/shell/popups/info_popup_controller.h"

#include "engine/ui/ui.h"
#include "framework/ui/ui_system.h"

namespace game {

void InfoPopupController::Describe(Type<InfoPopupController>& type) {
    type.Base<UiController>().Action("UnmountPanel", &InfoPopupController::UnmountPanel);
}

void InfoPopupController::UnmountPanel() {
    OnClosed({this, [this] { UISystem::Unmount(this); }});
    Close();
}

void InfoPopupView::Describe(Type<InfoPopupView>& type) {
    type.Base<UiView>()
        .Required("title", &InfoPopupView::title)
        .Required("icon", &InfoPopupView::icon)
        .Required("button", &InfoPopupView::button);
}

void InfoPopupView::Bind() {
    const InfoPopupModel& model = Model();
    title->Object().SetActive(!model.Header.empty());
    title->SetText(model.Header);
    icon->Object().SetActive(bool(model.Icon));
    icon->SetSprite(model.Icon);
    button->Object().SetActive(model.ShowButton);
    button->Object().GetInChildren<Text>()->SetText(model.ButtonText.empty() ? "OKAY" : model.ButtonText);
    button->Clicked.Subscribe(model.ButtonAction ? model.ButtonAction
                                                 : Action{&Controller(), &InfoPopupController::UnmountPanel});
}

void InfoPopupView::Unbind() {
    button->Clicked.Clear();
}

}  // namespace game
