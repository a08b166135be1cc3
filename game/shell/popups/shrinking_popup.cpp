#include "game/shell/popups/shrinking_popup.h"

#include "game/shell/hud/ui_controller.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

namespace {

constexpr float ShrinkTime = 0.3f;

}  // namespace

void ShrinkingPopupView::Describe(Type<ShrinkingPopupView>& type) {
    type.Field("contentRoot", &ShrinkingPopupView::contentRoot, "Content")
        .Field("closeButton", &ShrinkingPopupView::closeButton, "Close")
        .Field("backgroundClose", &ShrinkingPopupView::backgroundClose, "BackgroundBlocker");
}

void ShrinkingPopupView::Bind() {
    backgroundClose->SetActive(true);
    closeButton->Connect({this, &ShrinkingPopupView::OnCloseButtonClicked});
    closeButton->Open();
    UiController::Instance()->BringIndicatorsToFront();
}

void ShrinkingPopupView::Unbind() {
    closeButton->OnClicked = {};
}

void ShrinkingPopupView::OnCloseButtonClicked() {
    backgroundClose->SetActive(false);
    closeButton->Close();
    closeButton->Disconnect();
    tween::Scale(contentRoot, 0, ShrinkTime).Ease(Ease::InBack).OnComplete(this, [this] {
        Close();
        UISystem::Unmount(Object().Get<framework::UiController<>>());
    });
}

}  // namespace game
