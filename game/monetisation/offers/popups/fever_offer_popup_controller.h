#pragma once

#include "game/monetisation/offers/popups/boost_offer_popup.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

namespace game {

class FeverOfferPopupView;

struct FeverOfferPopupModel {
    int RemainingSeconds = 0;
};

/// Offers, for a few seconds, to save a run that has hit a block.
class FeverOfferPopupController : public BoostOfferController<FeverOfferPopupView, FeverOfferPopupModel> {
public:
    /// Once for each popup, with whether the offer was accepted.
    static inline StaticEvent<bool> FeverOfferCompleted;

    void Open() override;
    void OnAdResolved(bool isAdSuccess) override;
    /// Reports the outcome and goes.
    void Complete(bool accepted);
    /// Goes without an outcome.
    void UnmountPanel();

    bool IsAwaitingAd() const { return _isAwaitingAd; }

private:
    void Grant() override { Complete(true); }

    bool _isAwaitingAd = false;
};

class FeverOfferPopupView : public LinkedView<FeverOfferPopupController, BoostOfferView> {
public:
    static void Describe(Type<FeverOfferPopupView>& type);

    void OnNoThanksButtonClicked() { Controller().Complete(false); }

private:
    void Bind() override { _countdown = StartRoutine(CountDown()); }
    void Unbind() override { _countdown.Stop(); }
    Routine CountDown();

    Ref<TweenAnimation> heartBeatAnimation;
    Ref<Text> countdownText;
    RoutineHandle _countdown;
};

}  // namespace game
