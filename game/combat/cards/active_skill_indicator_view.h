#pragma once

#include <map>
#include <vector>

#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/gun_location.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GunBehaviour;
class WeaponAbilityBehaviour;
struct WeaponAbilityData;

/// A badge with an ability's icon, colour and name.
class ActiveSkillIndicatorElement : public Component {
public:
    static void Describe(Type<ActiveSkillIndicatorElement>& type);

    /// A type without a record changes nothing.
    void SetActiveSkill(AbilityType abilityType);

private:
    Ref<Image> backgroundImage;
    Ref<Image> activeSkillIcon;
    Ref<Text> titleText;
};

/// During a run, gives each side gun a badge for its active ability, and floats the name of each new one from the gun.
class ActiveSkillIndicatorView : public Component {
public:
    static void Describe(Type<ActiveSkillIndicatorView>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted();
    void Reset();

    void OnAbilityActivated(GunBehaviour& gun, const WeaponAbilityBehaviour& ability);
    /// A side gun gets the next free one with its first real ability. May be empty.
    Ref<ActiveSkillIndicatorElement> BadgeFor(GunLocation location, AbilityType type);
    void FloatName(Ref<GunBehaviour> gun, const Asset<WeaponAbilityData>& ability);

    std::vector<Ref<ActiveSkillIndicatorElement>> activeSkillIndicators;
    float yDif = 100;  ///< How far a name rises, in canvas units.

    std::map<GunLocation, Ref<ActiveSkillIndicatorElement>> _indicatorGunMapper;
    bool _isFloatingTextFloating = false;
};

}  // namespace game
