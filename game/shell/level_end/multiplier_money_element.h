#pragma once

#include "engine/tween/tween.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The label of one area under the needle.
class MultiplierMoneyText : public Component {
public:
    static void Describe(Type<MultiplierMoneyText>& type);

    void Initialize(float multiplierAmount, Color regularColor, Color highlightedColor);
    /// For the needle passing over it.
    void Highlight();
    /// For being claimed.
    void Flash();
    void SetColor(Color color);

    float MultiplierAmount = 0;  ///< With the bonus.

private:
    Ref<Text> _text;
    Color _regularColor;
    Color _highlightedColor;
};

/// The claim that costs an ad or a ticket.
class MultiplierMoneyButton : public RewardedButtonElement {
public:
    static void Describe(Type<MultiplierMoneyButton>& type);

    void Initialize(int baseMoney);
    void ChangeMultiplier(float multiplier) { SetTexts(multiplier); }
    void SetTexts(float multiplier);

private:
    Ref<Text> _multiplierText;
    Ref<Text> _moneyText;
    int _baseMoney = 0;
};

struct MultiplierTextData {
    static void Describe(Type<MultiplierTextData>& type);

    float MultiplierAmount = 1;
    Ref<MultiplierMoneyText> MultiplierText;
};

/// A needle that swings over seven multipliers until the player claims the one under it.
class MultiplierMoneyElement : public Component {
public:
    static constexpr std::size_t AreaCount = 7;

    static void Describe(Type<MultiplierMoneyElement>& type);

    /// The area under a needle at `angle` degrees, from the left; empty beyond the scale.
    static std::optional<std::size_t> AreaAt(float angle);

    void Initialize(int baseMoney, bool isBonusMoneyActive, bool isFree);
    void StartPinMovement();
    void StopPinMovement() { _pinRotationTween.Kill(); }
    void Dispose();
    void OnFreeClaimButtonClicked();
    /// Only the base money is paid: the claim buttons say so, and can no longer be pressed.
    void Decline();

    /// The needle has been stopped; an ad may still have to be watched.
    Event<> ClaimStarted;
    /// With the amount to pay, which is the base money when the ad did not pay.
    Event<double> ClaimButtonClicked;

private:
    void CheckArea();
    void StartClaim();
    void OnResolved(bool isSuccess);
    MultiplierMoneyText& CurrentLabel() const { return *_texts[_currentAreaIndex].MultiplierText; }

    Ref<SceneObject> _pinContainer;
    Ref<Button> freeClaimButton;
    Ref<Text> freeClaimButtonText;
    Ref<MultiplierMoneyButton> multiplierMoneyButton;
    std::array<MultiplierTextData, AreaCount> _texts;
    Color _regularTextColor;
    Color _highlightedTextColor;
    int plusbonusAmount = 2;
    Ref<Image> barImage;
    Asset<Sprite> regularBarSprite;
    Asset<Sprite> bonusBarSprite;
    Ref<ParticleSystem> bonusParticles;
    float _angleLimit = 78;  ///< Degrees each way.
    float _duration = 0.5f;  ///< Of one swing.
    Ease _ease = Ease::OutCubic;

    int _baseMoney = 0;
    std::size_t _currentAreaIndex = 0;
    Tween _pinRotationTween;
};

}  // namespace game
