#pragma once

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

/// A badge with an ability's icon, colour and name, and how many guns carry it when that is more than one.
class ActiveSkillIndicatorElement : public Component {
public:
    static void Describe(Type<ActiveSkillIndicatorElement>& type);

    /// A type without a record changes nothing.
    void SetActiveSkill(AbilityType abilityType);
    void SetGunCount(int count);

private:
    Ref<Image> backgroundImage;
    Ref<Image> activeSkillIcon;
    Ref<Text> titleText;
    Ref<SceneObject> countDot;  ///< Shown from two guns on, with the count in its text.
};

/// During a run, shows a badge for the active ability of each side gun, and floats the name of each new one from the
/// guns. The side guns count in the order of their first real ability. Guns that carry the same ability share one
/// badge, and one name: side by side, two badges or names of the same would look like a fault.
class ActiveSkillIndicatorView : public Component {
public:
    static void Describe(Type<ActiveSkillIndicatorView>& type);

private:
    struct Carried {
        GunLocation location;
        AbilityType type;
    };
    struct Name {
        Asset<WeaponAbilityData> ability;
        Ref<GunBehaviour> gun;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted();
    void Reset();

    void OnAbilityActivated(GunBehaviour& gun, const WeaponAbilityBehaviour& ability);
    /// False for a gun that gets no badge: one in the middle, or one that has carried nothing yet.
    bool Carry(GunLocation location, AbilityType type);
    void ShowBadges();

    /// Names wait while another floats, since a later one would catch up with it, and then float together on one line.
    void QueueName(Ref<GunBehaviour> gun, const Asset<WeaponAbilityData>& ability);
    void FloatWaitingNames();

    std::vector<Ref<ActiveSkillIndicatorElement>> activeSkillIndicators;
    float yDif = 100;  ///< How far a name rises, in canvas units.

    std::vector<Carried> _carried;
    std::vector<Name> _waitingNames;
    std::vector<AbilityType> _floatingNames;  ///< On the screen now.
    bool _isFloatingTextFloating = false;
};

}  // namespace game
