/*
 * Swings a needle over the multipliers and turns the one under it into an amount to pay. While the
 * tween runs, `CheckArea` follows the needle and keeps the labels and button texts in step with
 * it. A press on either claim button stops the needle through `StartClaim`, and `OnResolved` then
 * raises the amount, at once for the free claim and after the button's result for the other.
 * `Initialize` must come before `StartPinMovement`, as it places the needle and sets the labels'
 * multipliers.
 */
#include "game/shell/level_end/multiplier_money_element.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/ui.h"
#include "framework/helpers/kilo_formatter.h"

namespace game {

namespace {

/// In degrees. An area holds its left edge.
constexpr std::array<float, MultiplierMoneyElement::AreaCount + 1> AreaEdges{7.7f,   5.76f,  3.12f,  1.42f,
                                                                             -1.42f, -3.12f, -5.76f, -7.7f};
constexpr float HighlightTime = 0.1f;
constexpr float FlashTime = 0.2f;
constexpr int FlashPasses = 4;
constexpr float FlashScale = 1.2f;
constexpr int MultiplierDecimals = 6;

// The product is taken in double and kept in 64 bits, since it can exceed an int: 2,000,000,000
// times 7 is 14,000,000,000. Fractions are cut off.
std::string GainText(int baseMoney, float multiplier) {
    return "+" + KiloFormatter::FormatToKilo(std::int64_t(double(baseMoney) * multiplier));
}

}  // namespace

void MultiplierMoneyText::Describe(Type<MultiplierMoneyText>& type) {
    type.Field("text", &MultiplierMoneyText::_text, ".");
}

void MultiplierMoneyText::Initialize(float multiplierAmount, Color regularColor, Color highlightedColor) {
    MultiplierAmount = multiplierAmount;
    _regularColor = regularColor;
    _highlightedColor = highlightedColor;
    // Only the label drops the fraction: 2.5 reads "x2", while `MultiplierAmount` keeps 2.5 for
    // the payout.
    _text->SetText(fmt::format("x{}", int(multiplierAmount)));
    SetColor(regularColor);
}

void MultiplierMoneyText::Highlight() {
    // Ends a tint that is still running and restores the regular colour, because the new tint
    // returns to whatever colour it starts from.
    SetColor(_regularColor);
    tween::Tint(_text, _highlightedColor, HighlightTime).Loops(2, LoopType::Yoyo);
}

void MultiplierMoneyText::Flash() {
    SetColor(_regularColor);
    // Four passes of 0.2 seconds last 0.8 seconds. An even number of them ends on the regular
    // colour, and likewise on the starting scale below.
    tween::Tint(_text, _highlightedColor, FlashTime).Loops(FlashPasses, LoopType::Yoyo);
    tween::Scale(Object(), FlashScale, FlashTime).Loops(FlashPasses, LoopType::Yoyo);
}

void MultiplierMoneyText::SetColor(Color color) {
    tween::Kill(_text);
    _text->color = color;
}

void MultiplierMoneyButton::Describe(Type<MultiplierMoneyButton>& type) {
    type.Base<RewardedButtonElement>()
        .Required("multiplierText", &MultiplierMoneyButton::_multiplierText)
        .Required("moneyText", &MultiplierMoneyButton::_moneyText);
}

void MultiplierMoneyButton::Initialize(int baseMoney) {
    _baseMoney = baseMoney;
    ToggleInteractive(true);
}

void MultiplierMoneyButton::SetTexts(float multiplier) {
    _multiplierText->SetText(FormatDecimal(multiplier, MultiplierDecimals) + "x");
    _moneyText->SetText(GainText(_baseMoney, multiplier));
}

void MultiplierTextData::Describe(Type<MultiplierTextData>& type) {
    type.Required("MultiplierAmount", &MultiplierTextData::MultiplierAmount)
        .Required("MultiplierText", &MultiplierTextData::MultiplierText);
}

void MultiplierMoneyElement::Describe(Type<MultiplierMoneyElement>& type) {
    using Element = MultiplierMoneyElement;
    type.Required("pinContainer", &Element::_pinContainer)
        .Required("freeClaimButton", &Element::freeClaimButton)
        .Required("freeClaimButtonText", &Element::freeClaimButtonText)
        .Required("multiplierMoneyButton", &Element::multiplierMoneyButton)
        .Required("texts", &Element::_texts)
        .Field("regularTextColor", &Element::_regularTextColor)
        .Field("highlightedTextColor", &Element::_highlightedTextColor)
        .Field("plusbonusAmount", &Element::plusbonusAmount)
        .Required("barImage", &Element::barImage)
        .Required("regularBarSprite", &Element::regularBarSprite)
        .Required("bonusBarSprite", &Element::bonusBarSprite)
        .Required("bonusParticles", &Element::bonusParticles)
        .Field("angleLimit", &Element::_angleLimit)
        .Field("duration", &Element::_duration)
        .Field("ease", &Element::_ease)
        .Action("OnFreeClaimButtonClicked", &Element::OnFreeClaimButtonClicked);
}

// The edges descend, and each area includes its upper edge but not its lower one. So 7.7 is in
// area 0, 5.76 in area 1 and 0 in area 3, while -7.7 is already off the scale.
std::optional<std::size_t> MultiplierMoneyElement::AreaAt(float angle) {
    for (std::size_t area = 0; area < AreaCount; ++area) {
        if (angle <= AreaEdges[area] && angle > AreaEdges[area + 1]) return area;
    }
    return std::nullopt;
}

void MultiplierMoneyElement::Initialize(int baseMoney, bool isBonusMoneyActive, bool isFree) {
    _baseMoney = baseMoney;
    // The needle starts on the side of area 0, so a claim made before it has crossed into another
    // area pays by the first label.
    _currentAreaIndex = 0;
    // Added to the multiplier, not multiplied with it: with a bonus of 2, an area of 3 pays 5
    // times the base.
    const float bonus = isBonusMoneyActive ? float(plusbonusAmount) : 0;
    for (const MultiplierTextData& area : _texts) {
        area.MultiplierText->Initialize(bonus + area.MultiplierAmount, _regularTextColor, _highlightedTextColor);
    }
    _pinContainer->SetLocalEulerAngles({0, 0, _angleLimit});
    barImage->SetSprite(isBonusMoneyActive ? bonusBarSprite : regularBarSprite);
    if (isBonusMoneyActive) bonusParticles->Play();

    multiplierMoneyButton->Initialize(baseMoney);
    // Each subscription is good for one event, so `Initialize` allows one paid claim.
    multiplierMoneyButton->Clicked.Once(this, &MultiplierMoneyElement::StartClaim);
    multiplierMoneyButton->Resolved.Once(this, &MultiplierMoneyElement::OnResolved);
    multiplierMoneyButton->Object().SetActive(!isFree);
    freeClaimButton->Object().SetActive(isFree);
}

void MultiplierMoneyElement::StartPinMovement() {
    // Goes from the positive limit, where `Initialize` put the needle, to the negative one and
    // back until it is killed.
    _pinRotationTween = tween::LocalRotate(_pinContainer, {0, 0, -_angleLimit}, _duration)
                            .Ease(_ease)
                            .Loops(Tween::Forever, LoopType::Yoyo)
                            .OnUpdate(this, &MultiplierMoneyElement::CheckArea);
}

// Besides stopping the needle, this drops the button's subscriptions, so a result that comes in
// later raises no amount.
void MultiplierMoneyElement::Dispose() {
    StopPinMovement();
    multiplierMoneyButton->Clicked.Unsubscribe(this);
    multiplierMoneyButton->Resolved.Unsubscribe(this);
}

void MultiplierMoneyElement::OnFreeClaimButtonClicked() {
    // Disabled first, so that a second press cannot claim again. The free claim then takes the
    // same two steps as a paid one, without a wait between them.
    freeClaimButton->SetInteractable(false);
    StartClaim();
    OnResolved(true);
}

void MultiplierMoneyElement::Decline() {
    StopPinMovement();
    // A multiplier of 1 makes the button show the base money. Both buttons are updated, whichever
    // of them is visible.
    multiplierMoneyButton->ChangeMultiplier(1);
    multiplierMoneyButton->ToggleInteractive(false);
    freeClaimButton->SetInteractable(false);
    freeClaimButtonText->SetText(GainText(_baseMoney, 1));
}

void MultiplierMoneyElement::CheckArea() {
    // Brings the angle into -180 to 180, the form `AreaAt` expects: 357 becomes -3, which is area
    // 4.
    const std::optional<std::size_t> area = AreaAt(std::remainder(_pinContainer->LocalEulerAngles().z, 360.f));
    // Off the scale the last area stays current, and within an area nothing is repeated, so a
    // label lights up once for each entry.
    if (!area || *area == _currentAreaIndex) return;
    _currentAreaIndex = *area;
    CurrentLabel().Highlight();
    multiplierMoneyButton->ChangeMultiplier(CurrentLabel().MultiplierAmount);
    freeClaimButtonText->SetText(GainText(_baseMoney, CurrentLabel().MultiplierAmount));
}

void MultiplierMoneyElement::StartClaim() {
    // The needle stops before the event goes out, so the current area cannot change while the
    // result is awaited.
    StopPinMovement();
    ClaimStarted.Raise();
}

void MultiplierMoneyElement::OnResolved(bool isSuccess) {
    if (isSuccess) {
        CurrentLabel().Flash();
    } else {
        Decline();
    }
    // The total is raised, not the gain: a base of 200 at x5 gives 1000, or 200 when the claim
    // failed.
    ClaimButtonClicked.Raise(double(_baseMoney) * (isSuccess ? CurrentLabel().MultiplierAmount : 1));
}

}  // namespace game
