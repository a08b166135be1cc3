/*
 * Fills a card from an ability's data, reports clicks on it through an event shared by all cards,
 * and plays the ways it can leave the screen. Each `Init` starts by undoing the click subscription
 * of the last one, so a card can be filled again and again, and `Dispose` ends the final one.
 */
#include "game/combat/cards/ability_selection_view_element.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace game {

namespace {

constexpr float ScaleDownTime = 0.35f;
constexpr float LoneIconScale = 1.2f;

}  // namespace

void AbilitySelectionViewElement::Describe(Type<AbilitySelectionViewElement>& type) {
    using Self = AbilitySelectionViewElement;
    type.Required("container", &Self::container)
        .Required("starParent", &Self::starParent)
        .Field("starImages", &Self::starImages)
        .Field("bgImages", &Self::bgImages)
        .Required("iconImage", &Self::iconImage)
        .Required("nameText", &Self::nameText)
        .Required("descriptionText", &Self::descriptionText)
        .Field("starFillColor", &Self::starFillColor)
        .Field("starEmptyColor", &Self::starEmptyColor)
        .Field("button", &Self::button)
        .Field("highlightEffectObjects", &Self::highlightEffectObjects);
}

void AbilitySelectionViewElement::Init(int level, const Asset<WeaponAbilityData>& data, bool showStars,
                                       bool highLight) {
    // Without this, a card dealt twice would hold two click handlers.
    Dispose();
    _data = data;

    starParent->SetActive(showStars);
    // Levels count from 0, so level 1 fills the first two stars.
    for (int i = 0; i < int(starImages.size()); ++i)
        starImages[i]->SetColor(i <= level ? starFillColor : starEmptyColor);
    iconImage->SetSprite(data->icon);
    nameText->SetText(data->abilityName);
    descriptionText->SetText(data->EffectText(level));
    TintWithAbility(bgImages, *data);
    for (const auto& effect : highlightEffectObjects) effect->SetActive(highLight);

    if (!button) return;
    button->SetInteractable(level < int(data->abilityStatsList.size()));
    // The handler reads `_data` at the time of the click, so it reports the ability that the card
    // shows then.
    button->Clicked.Subscribe(this, [this] { Selected.Raise(_data->type, *this); });
}

void AbilitySelectionViewElement::Dispose() {
    if (button) button->Clicked.Unsubscribe(this);
}

void AbilitySelectionViewElement::ScaleDown() {
    tween::Scale(Object(), 0, ScaleDownTime).Ease(Ease::InBack);
}

void AbilitySelectionViewElement::DownToIconOnly(float duration, Action onComplete) {
    SceneObject& icon = iconImage->Object();
    // Moved out of `container` first, or the icon would shrink away with it.
    icon.SetParent(Object());
    tween::Scale(icon, LoneIconScale, duration);
    tween::LocalMove(icon, Vec3{0}, duration);
    // All three tweens share one duration, so the end of this one stands for the end of the whole
    // change.
    tween::Scale(container, 0, duration).OnComplete(std::move(onComplete));
}

void TintWithAbility(const std::vector<Ref<Image>>& images, const WeaponAbilityData& ability) {
    // Only the colour changes, so a background at alpha 0.3 stays that faint in any tint.
    for (const auto& image : images) image->SetColor(ability.color.WithAlpha(image->Alpha()));
}

}  // namespace game
