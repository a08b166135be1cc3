#pragma once

#include <vector>

#include "game/combat/abilities/weapon_ability_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One ability as a card ("cards/ability_card"): a choice in a run, the end prize, or a new unlock.
class AbilitySelectionViewElement : public Component {
public:
    /// Raised when any card is clicked.
    static inline StaticEvent<AbilityType, AbilitySelectionViewElement&> Selected;

    static void Describe(Type<AbilitySelectionViewElement>& type);

    /// `level` is the run level index that picking it would give. Past the last one, the card cannot be clicked.
    void Init(int level, const Asset<WeaponAbilityData>& data, bool showStars, bool highLight);
    void Dispose();
    const Asset<WeaponAbilityData>& Data() const { return _data; }

    void ScaleDown();
    /// Shrinks all but the icon away, and brings that to the middle.
    void DownToIconOnly(float duration, Action onComplete = {});

private:
    Ref<SceneObject> container;
    Ref<SceneObject> starParent;
    std::vector<Ref<Image>> starImages;
    std::vector<Ref<Image>> bgImages;
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Color starFillColor;
    Color starEmptyColor;
    Ref<Button> button;
    std::vector<Ref<SceneObject>> highlightEffectObjects;

    Asset<WeaponAbilityData> _data;
};

/// Gives the images the ability's colour. Each keeps its own alpha.
void TintWithAbility(const std::vector<Ref<Image>>& images, const WeaponAbilityData& ability);

}  // namespace game
