#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RewardedButtonElement;

/// A self-contained form of the buy-piece button, with one button for money and another for an ad. The grid does not
/// listen to it.
class BuyMergeItemButtonElement : public Component {
public:
    static inline StaticEvent<bool> MergeItemPurchaseRequested;

    static void Describe(Type<BuyMergeItemButtonElement>& type);

    void UpdateState();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    void OnRewardedButtonClickResolved(bool watched);
    void SetGridHasEmptySlot(bool hasEmptySlot);

    Ref<Button> button;
    Ref<Text> priceText;
    Ref<Text> rewardInfoText;
    Ref<RewardedButtonElement> rewardedButtonElement;

    bool _gridHasEmptySlot = false;
};

}  // namespace game
