#pragma once

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class NewCharmPopupView;
class RewardedButtonElement;
class StatComparison;

/// Offers the next charm for an ad or a ticket. It unmounts itself when it has closed.
class NewCharmPopupController : public framework::UiController<NewCharmPopupView> {
public:
    /// With the charm's id.
    static inline StaticEvent<int> NewCharmPopupCharmUnlocked;

    static void Describe(Type<NewCharmPopupController>& type);

    /// Without a charm to offer it closes at once.
    void Open() override;
    void Close() override;

    Action CallbackAction;  ///< Runs once, when the closing has ended.

private:
    void OnAdResolved(bool isAdSuccess);

    Ref<RewardedButtonElement> rewardedButton;
};

class NewCharmPopupView : public PopupView<NewCharmPopupController> {
public:
    static void Describe(Type<NewCharmPopupView>& type);

    void Open() override;
    void OnNoThanksButtonClicked();

private:
    void Bind() override;
    void Unbind() override;

    Ref<Text> charmNameText;
    Ref<StatComparison> stats;
    Ref<RewardedButtonElement> claimButton;
    Ref<Button> noThanksButton;
    Ref<RawImage> rawImage;
    Ref<AudioSource> audioSource;
};

}  // namespace game
