/*
 * Switches a part between lying unused on the gun and being on show, and lends it other materials
 * meanwhile. `Init` records each renderer with its own material, `CoverWith` paints over those
 * records or restores them, and `Dispose` undoes it all so that `Init` can run again. Preview and
 * skin both go through `CoverWith`, so the later of the two is what shows.
 */
#include "game/combat/gun/parts/weapon_part_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/sprite.h"
#include "game/combat/gun/parts/gun_part_level_indicator_element.h"
#include "game/combat/gun/parts/pop.h"
#include "game/meta/collections/skin_data.h"

namespace game {

namespace {

constexpr float SeedScale = 0.01f;
constexpr float GrowTime = 0.25f;
/// Behind every screen.
constexpr int LabelSortingOrder = -1;

template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
    const Ref<T> found = object.Get<T>();
    return found ? found : object.Add<T>();
}

}  // namespace

void GunPartStatsBonuses::Describe(Type<GunPartStatsBonuses>& type) {
    type.Field("rangeBonus", &GunPartStatsBonuses::rangeBonus)
        .Field("fireRateBonus", &GunPartStatsBonuses::fireRateBonus)
        .Field("damageBonus", &GunPartStatsBonuses::damageBonus);
}

void WeaponPartBehaviour::Describe(Type<WeaponPartBehaviour>& type) {
    type.Required("level", &WeaponPartBehaviour::level)
        .Field("statsBonuses", &WeaponPartBehaviour::statsBonuses)
        .Field("thumbnail", &WeaponPartBehaviour::thumbnail)
        .Field("highlightMat", &WeaponPartBehaviour::highlightMat)
        .Field("gunPartLevelIndicatorPrefab", &WeaponPartBehaviour::gunPartLevelIndicatorPrefab)
        .Field("gunPartLevelIndicatorOffsetY", &WeaponPartBehaviour::gunPartLevelIndicatorOffsetY);
}

void WeaponPartBehaviour::OnCreate() {
    // The full size is read here because `Init` and `Pop` change the scale afterwards.
    _initialScale = Object().LocalScale();
}

void WeaponPartBehaviour::Init(int maxPartLevel, bool animate, Action callback) {
    if (_initialized) return;
    _initialized = true;
    _maxPartLevel = maxPartLevel;
    Object().SetActive(true);
    for (const auto& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        _surfaces.push_back({renderer, renderer->SharedMaterial()});
    }
    // Growth starts from this size whatever the scale was before. Without animation, the full size
    // is reached before `Init` returns.
    Object().SetLocalScale(SeedScale);
    ToggleVisibility(true, animate ? GrowTime : 0, std::move(callback));
}

void WeaponPartBehaviour::Dispose() {
    // Also clears `_isVisible`; otherwise the next `Init` would find the part already visible and
    // leave it at seed size.
    ToggleVisibility(false, 0);
    Object().SetActive(false);
    if (const auto label = std::exchange(_gunPartLevelIndicator, {})) label->Dispose();
    // The materials must be given back before the records of them are cleared.
    CoverWith({});
    _surfaces.clear();
    _initialized = false;
}

void WeaponPartBehaviour::ToggleVisibility(bool toggle, float animDuration, Action callback) {
    if (toggle == _isVisible) return;
    _isVisible = toggle;
    if (_canvas) _canvas->SetActive(toggle);
    Pop(Object(), toggle, _initialScale, animDuration, std::move(callback));
}

// The canvas is made once and outlives `Dispose`, while the label is made anew after it. Both are
// created even when `toggle` is false.
void WeaponPartBehaviour::TogglePartLevelIndicator(bool toggle) {
    if (!_canvas) {
        _canvas = SceneObject::Create("LabelCanvas", Object());
        _canvas->Add<Canvas>()->SetSortingOrder(LabelSortingOrder);
    }
    if (!_gunPartLevelIndicator) {
        _gunPartLevelIndicator = gunPartLevelIndicatorPrefab.Instantiate(_canvas);
        _gunPartLevelIndicator->Init(*this, gunPartLevelIndicatorOffsetY);
    }
    _gunPartLevelIndicator->ToggleVisibility(toggle, 0);
}

void WeaponPartBehaviour::TogglePreview(bool toggle) {
    CoverWith(toggle ? highlightMat : nullptr);
    TogglePartLevelIndicator(toggle);
    // The label exists here for either value of `toggle`, because the call above creates it when
    // needed. An override that creates none must override this method too, as the charm does.
    _gunPartLevelIndicator->ToggleHighlight(toggle);
}

void WeaponPartBehaviour::ApplySkin(const SkinData& skinData) {
    CoverWith(skinData.type == SkinType::Default ? nullptr : skinData.skinMat);
}

// Has no effect before `Init` or after `Dispose`, when there are no surfaces, so a skin must be
// applied in between.
void WeaponPartBehaviour::CoverWith(const Asset<Material>& material) {
    for (const Surface& surface : _surfaces)
        surface.renderer->SetMaterial(material ? material : surface.initialMaterial);
}

// The body goes on the part itself, but the layer and the collider on the first renderer found.
// Components already there are reused, and the push has length 1 in a random direction.
void WeaponPartBehaviour::Drop() {
    const auto body = GetOrAdd<Rigidbody>(Object());
    if (const auto renderer = Object().GetInChildren<MeshRenderer>()) {
        renderer->Object().SetLayer(Layer::Named("Debris"));
        GetOrAdd<ConvexCollider>(renderer->Object());
    }
    body->SetKinematic(false);
    body->useGravity = true;
    body->AddForce(Random::OnUnitSphere(), ForceMode::VelocityChange);
}

}  // namespace game
