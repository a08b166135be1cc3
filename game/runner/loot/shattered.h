#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

/// A model made of separate pieces, which loosen as it is damaged and fly apart when it breaks.
class Shattered : public Component {
public:
    static void Describe(Type<Shattered>& type);

    void Initialize() { TogglePhysics(false); }
    /// Lets the pieces go, or holds them where they are.
    void TogglePhysics(bool on);
    /// `healthPercentage` runs from 0 to 1.
    void PlayReceiveHitAnimation(float healthPercentage);
    void PlayDestructionAnimation();
    void ScaleDownAndDestroy();

private:
    void Poof();

    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<Ref<Collider>> colliders;
    float explosionForce = 200;
    float explosionRadius = 5;
    float scaleDownDelay = 2;  ///< Seconds from the break.
    Template<ParticleSystem> poofVfx;

    Tween _punch;
};

}  // namespace game
