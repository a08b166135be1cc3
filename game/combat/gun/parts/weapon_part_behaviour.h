#pragma once

#include <vector>

#include "game/combat/gun/weapon_part_types.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class Sprite;
struct Material;
}  // namespace engine

namespace game {

class GunPartLevelIndicatorElement;
struct SkinData;

/// What a part adds to its gun's stats.
struct GunPartStatsBonuses {
    static void Describe(Type<GunPartStatsBonuses>& type);

    float rangeBonus = 0;
    float fireRateBonus = 0;
    float damageBonus = 0;
};

/// One level of one of a gun's slots. It lies inactive on the gun until it is attached or previewed.
class WeaponPartBehaviour : public Component {
public:
    static void Describe(Type<WeaponPartBehaviour>& type);

    virtual WeaponPartTypes PartType() const { return WeaponPartTypes::Magazine; }
    int Level() const { return level; }
    bool IsMaxLevel() const { return level == _maxPartLevel; }
    const GunPartStatsBonuses& StatsBonuses() const { return statsBonuses; }
    const Asset<Sprite>& Thumbnail() const { return thumbnail; }

    /// Switches it on and grows it into view. Does nothing when it is initialised already.
    void Init(int maxPartLevel, bool animate, Action callback = {});
    /// Switches it off and removes its label. It may be initialised again.
    void Dispose();
    /// Does nothing, and does not call back, when it is in that state already.
    void ToggleVisibility(bool toggle, float animDuration, Action callback = {});
    virtual void TogglePartLevelIndicator(bool toggle);
    /// Empty until the label is first asked for.
    Ref<GunPartLevelIndicatorElement> LevelIndicator() const { return _gunPartLevelIndicator; }
    /// The highlight material, and a label that invites the drop.
    virtual void TogglePreview(bool toggle);
    virtual void TogglePhysics(bool /*toggle*/) {}
    virtual void ApplySkin(const SkinData& skinData);
    /// Turns it into a loose piece.
    void Drop();

private:
    struct Surface {
        Ref<MeshRenderer> renderer;
        Asset<Material> initialMaterial;
    };

    void OnCreate() override;
    /// Without a material, each renderer gets its own back.
    void CoverWith(const Asset<Material>& material);

    int level = 1;
    GunPartStatsBonuses statsBonuses;
    Asset<Sprite> thumbnail;
    Asset<Material> highlightMat;
    Template<GunPartLevelIndicatorElement> gunPartLevelIndicatorPrefab;
    Vec3 gunPartLevelIndicatorOffsetY{0};  ///< In canvas units.

    std::vector<Surface> _surfaces;
    int _maxPartLevel = 0;
    bool _isVisible = false;
    bool _initialized = false;
    Vec3 _initialScale{1};
    Ref<SceneObject> _canvas;
    Ref<GunPartLevelIndicatorElement> _gunPartLevelIndicator;
};

}  // namespace game
