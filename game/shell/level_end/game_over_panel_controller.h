#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class GameOverPanelView;
class MovingCoinsElement;
class MultiplierMoneyElement;
class SmallContentElement;

struct GameOverPanelModel {
    bool IsSuccess = false;  ///< Chooses between the two presentations.
    int EarnedMoney = 0;     ///< A claim replaces it with the multiplied amount.
    Action OnGameOverFinished;
    bool IsUnlockedTheEndReward = false;  ///< Raises the multipliers.
};

/// The end-of-level panel: it shows the money earned, offers to multiply it, and pays it in a flight of coins.
class GameOverPanelController : public framework::UiController<GameOverPanelView, GameOverPanelModel> {
public:
    void OnMoneyCollected();
    void OnMoneyAnimationEnded() {}
    void OnPanelClosing() { Model().OnGameOverFinished(); }
};

class GameOverPanelView : public UiView<GameOverPanelController> {
public:
    static void Describe(Type<GameOverPanelView>& type);

    void Open() override;
    /// Pays the money, once. The panel stays on the screen until it is unmounted.
    void Close() override;

    void SetEarnedMoney(double money);

private:
    void OnCreate() override { ShowContent(false); }
    void Bind() override;
    void Unbind() override {}

    const std::vector<Ref<SmallContentElement>>& Contents() const;
    void RevealContent(std::size_t index);
    void OnClaimed(double money);
    /// Once one way out is taken, no other may cost a ticket or an ad.
    void LockButtons();
    void OnLastCoinLanded();

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> _successParent;
    std::vector<Ref<SmallContentElement>> successContents;
    Ref<SceneObject> _failedParent;
    std::vector<Ref<SmallContentElement>> failContents;
    Ref<MultiplierMoneyElement> multiplierMoney;
    Ref<Button> noThanksButton;
    /// The needle, its scale, the claim buttons and the way out: they go as soon as the money is being paid.
    std::vector<Ref<CanvasGroup>> choices;
    Ref<MovingCoinsElement> movingCoinsElement;
    Ref<Text> _rewardAmountText;

    bool _open = false;    ///< From `Bind` to `Close`.
    bool _isFree = false;  ///< The multiplied claim costs nothing.
    bool _isClaimed = false;
};

}  // namespace game
