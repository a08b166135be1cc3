#pragma once

#include <vector>

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/combat/abilities/weapon_ability_data.h"

namespace engine {
class CanvasGroup;
class Text;
class TweenAnimation;
}  // namespace engine

namespace game {

class AbilityRouletteSegmentBehaviour;
class AbilitySelectionView;
class AbilitySelectionViewElement;
class GunBehaviour;
class RewardedButtonElement;

struct AbilitySelectionViewModel {
    std::vector<Asset<WeaponAbilityData>> AbilityDataList;  ///< What the player has unlocked; may hold empty entries.
    Callback<AbilityType> OnAbilitySelected;
    Action OnAbilitySelectionClosed;  ///< Runs once, as the closing begins.
    int AbilityPointCount = 0;        ///< Picks left.
    Ref<GunBehaviour> CurrentWeapon;
    bool ShowAbilityLevelStars = false;
    Ref<AbilityRouletteSegmentBehaviour> FirstPickSegment;  ///< Where the tutorial's pick flies.
};

/// The choice of abilities during a run. It serves one selection, and unmounts itself when it has closed.
class AbilitySelectionViewController : public framework::UiController<AbilitySelectionView, AbilitySelectionViewModel> {
public:
    void Close() override;
};

/// Deals cards and takes one pick from each draw, until the points are spent or nothing is left to offer. On the very
/// first level it takes a single pick, and shows that flying onto the roulette.
class AbilitySelectionView : public PopupView<AbilitySelectionViewController> {
public:
    using AbilityList = std::vector<Asset<WeaponAbilityData>>;

    static void Describe(Type<AbilitySelectionView>& type);

    static bool IsTutorial();

    void Open() override;
    void Close() override;
    void Dispose() override;

    /// The abilities that the gun's roulette can still take or raise.
    AbilityList GetUpgradableAbilityPool() const;
    /// Up to `count` different ones from that pool; a newly unlocked one comes first.
    AbilityList GetRandomAbilities(int count) const;

private:
    void Bind() override;
    void Unbind() override;

    void OnAbilitySelected(AbilityType type, AbilitySelectionViewElement& card);
    void OnRewardedButtonResolved(bool success);
    void ReRollAbilities();
    /// False, with the popup closing, when there is nothing to offer.
    bool FillCardElements();
    void UpdateRemainedSpText();
    void AcceptInput(bool accept);

    void StartTutorial();
    Routine SwitchHands();
    Routine SpotlightSegment();
    Routine PlayRouletteTutorial(Ref<AbilitySelectionViewElement> card, Action onTutorialCompleted);

    std::vector<Ref<AbilitySelectionViewElement>> elements;
    Ref<SceneObject> container;
    Ref<CanvasGroup> controls;  ///< Above the cards and the re-roll button.
    Ref<CanvasGroup> caption;   ///< The heading and the points left, which the tutorial's pick fades.
    Ref<Text> remainedSpText;
    Ref<RewardedButtonElement> rewardedButton;
    Ref<SceneObject> dimmer;  ///< Gives way to `unmask`, which dims all but the roulette.
    Ref<SceneObject> unmask;
    std::vector<Ref<SceneObject>> hands;
    std::vector<Ref<TweenAnimation>> cardScaleAnimations;

    bool _acceptsInput = false;
    RoutineHandle _handSwitching;
};

}  // namespace game
