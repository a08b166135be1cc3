#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace game {

class WeaponAbilityBehaviour;

/// One wedge of a roulette, with its ability's colour, icon and run level in stars.
class AbilityRouletteSegmentBehaviour : public Component {
public:
    static void Describe(Type<AbilityRouletteSegmentBehaviour>& type);

    /// Sets `CurrentAbility` and shows it.
    void SetAbility(std::shared_ptr<WeaponAbilityBehaviour> ability);
    void UpdateVisuals();
    /// Lights so many stars; 0 hides them all.
    void UpdateStarVisuals(int level);
    /// Makes it pulse towards white.
    void ToggleHighlight(bool toggle);
    bool IsHighlighted() const { return _pulse.IsRunning(); }
    Ref<SpriteRenderer> Icon() const { return icon; }

    std::shared_ptr<WeaponAbilityBehaviour> CurrentAbility;
    Ref<TweenAnimation> IconScaleAnim;

private:
    void OnEnable() override;
    Routine Pulse();

    Ref<MeshRenderer> renderer;
    Ref<SpriteRenderer> icon;
    std::vector<Ref<SpriteRenderer>> stars;

    RoutineHandle _pulse;
};

}  // namespace game
