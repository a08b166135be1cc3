#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GunBehaviour;

/// The block of the HUD that gives the gun's rank and bars for its power, fire rate and range.
class WeaponStatsIndicatorElement : public Component {
public:
    static void Describe(Type<WeaponStatsIndicatorElement>& type);

    void Init(Ref<GunBehaviour> gun);
    void Dispose() { Toggle(false); }
    void SetActiveWeapon(Ref<GunBehaviour> gun);
    /// The bars then glide to their new lengths.
    void UpdateStats();
    /// It stays hidden unless the remote configuration enables it.
    void Toggle(bool toggle);

private:
    void OnCreate() override { Toggle(false); }
    void OnPhysicsStep() override;
    void FillStatProgress();

    Ref<SceneObject> content;
    Ref<Text> gunRankText;
    Ref<Image> powerBarImage;
    Ref<Image> fireRateBarImage;
    Ref<Image> fireRangeBarImage;

    Ref<GunBehaviour> _activeGun;
    bool _isOpen = false;
    float _powerProgress = 0;
    float _fireRateProgress = 0;
    float _fireRangeProgress = 0;
};

}  // namespace game
