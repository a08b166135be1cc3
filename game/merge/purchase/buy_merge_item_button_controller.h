#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace game {

class PurchaseButtonElementController;

/// The HUD's button for a new merge piece. It only asks: the grid charges the money and places the piece.
class BuyMergeItemButtonController : public framework::UiController<> {
public:
    /// With true for a piece that an ad or a ticket has paid for.
    static inline StaticEvent<bool> MergeItemPurchaseRequested;

    static void Describe(Type<BuyMergeItemButtonController>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    void UpdateState();
    static bool IsRewardedAvailable();
    /// The label of the piece that an ad would give.
    static std::string FreePieceText();
    /// The middle of the button, in pixels.
    Vec2 ScreenPoint() const;

private:
    /// Nothing announces that an ad has become ready.
    Routine KeepRefreshing();

    Ref<SceneObject> container;
    Ref<PurchaseButtonElementController> button;

    bool _isOpen = false;
    RoutineHandle _rewardedCheckCoroutine;
};

}  // namespace game
