#pragma once

#include <vector>

#include "game/combat/abilities/weapon_ability_data.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One ability of the card collection: its stats now and after the next upgrade, which it sells unless it is locked.
class AbilityCardCollectionElementView : public Component {
public:
    static inline StaticEvent<AbilityType> Upgraded;

    static void Describe(Type<AbilityCardCollectionElementView>& type);

    void Init(const Asset<WeaponAbilityData>& data);
    void Dispose();

    /// Upgrades bought so far.
    int Level() const;
    int UpgradePrice() const;

private:
    void Refresh();
    void RefreshButton();
    bool CanBuy() const;
    void Buy();

    Ref<Image> iconImage;
    std::vector<Ref<Image>> bgImages;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> damageText;
    Ref<Text> rangeText;
    Ref<Text> durationText;
    Ref<Text> levelText;
    Ref<Text> priceText;
    Ref<Button> button;
    Ref<SceneObject> lockedContainer;
    Ref<SceneObject> unlockedContainer;
    Ref<AudioSource> audioSource;

    Asset<WeaponAbilityData> _data;
    bool _isUnlocked = false;
};

}  // namespace game
