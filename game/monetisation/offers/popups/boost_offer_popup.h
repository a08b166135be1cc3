#pragma once

#include "framework/ui/ui_controller.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/prelude.h"

namespace game {

/// What the views of all popups share that offer a boost for an ad.
class BoostOfferView : public UiView<> {
public:
    static void Describe(Type<BoostOfferView>& type);

    void Open() override;
    /// From this call on, its buttons do not react.
    void CloseWithAnimationAndUnmount();
    void CloseAndUnmount();

protected:
    void Bind() override {}
    void Unbind() override {}

private:
    Ref<SceneObject> foregroundBlocker;
    bool scalesIn = true;
};

/// What their controllers share: while the popup is open, a rewarded ad or a ticket grants the boost.
template <class TView, class TModel = void>
class BoostOfferController : public framework::UiController<TView, TModel> {
    using Screen = framework::UiController<TView, TModel>;

public:
    static void Describe(Type<BoostOfferController>& type) {
        type.template Base<Screen>().Required("rewardedButton", &BoostOfferController::rewardedButton);
    }

    void Open() override {
        if (this->IsOpen()) return;
        Screen::Open();
        rewardedButton->Resolved.Subscribe(this, &BoostOfferController::OnAdResolved);
    }
    void Close() override {
        rewardedButton->Resolved.Unsubscribe(this);
        Screen::Close();
    }

    virtual void OnAdResolved(bool isAdSuccess) {
        if (isAdSuccess) Grant();
        this->View().CloseWithAnimationAndUnmount();
    }

protected:
    virtual void Grant() = 0;

    Ref<RewardedButtonElement> rewardedButton;
};

}  // namespace game
