#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

/// One bulb on a roulette's rim.
class RouletteLightBehaviour : public Component {
public:
    static void Describe(Type<RouletteLightBehaviour>& type);

    /// Puts it out.
    void Initialize();
    void Flash(float duration);
    /// Takes the renderer on its own object as the bulb.
    void GetRef();

private:
    Routine Shine(float duration);

    Ref<MeshRenderer> light;
    Asset<Material> defaultMaterial;
    Asset<Material> firstLevelLightMaterial;  ///< Until the player has completed a level.
    Asset<Material> lightMaterial;

    RoutineHandle _flash;
};

/// The ring of bulbs. It shows one pattern at a time, and none while it is inactive.
class RouletteLightsBehaviour : public Component {
public:
    static void Describe(Type<RouletteLightsBehaviour>& type);

    /// Round and round, until the next pattern.
    void StartRollingLights() { Show(Roll()); }
    /// All together, a few times.
    void StartFlashingLights() { Show(FlashAll()); }

private:
    void OnEnable() override;
    void Show(Routine pattern);
    Routine Roll();
    Routine FlashAll();

    std::vector<Ref<RouletteLightBehaviour>> lights;  ///< In ring order.

    RoutineHandle _pattern;
};

}  // namespace game
