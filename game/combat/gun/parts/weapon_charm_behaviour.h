#pragma once

#include "game/combat/gun/parts/weapon_part_behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// One link of a charm's chain, which can be frozen while its gun is moved or resized. Its hinge hangs from the origin
/// of the link above.
class HingeJointCorrector : public Component {
public:
    void TogglePhysics(bool toggle);

private:
    Ref<Rigidbody> _connectedRb;
};

/// A trinket that dangles from the gun. Its level is its charm id; it has no label, preview or skin.
class WeaponCharmBehaviour : public WeaponPartBehaviour {
public:
    /// The way that a charm's face looks, in its own space.
    static constexpr Vec3 Face{0, 0, -1};

    static void Describe(Type<WeaponCharmBehaviour>& type);

    WeaponPartTypes PartType() const override { return WeaponPartTypes::Charm; }
    void TogglePartLevelIndicator(bool) override {}
    void TogglePreview(bool) override {}
    void TogglePhysics(bool toggle) override;
    void ApplySkin(const SkinData&) override {}

private:
    std::vector<Ref<HingeJointCorrector>> chainRbs;
};

}  // namespace game
