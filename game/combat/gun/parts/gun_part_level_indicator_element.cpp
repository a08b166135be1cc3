/*
 * Keeps a label over its part by projecting the part's position to the screen in every late frame,
 * and fills it with the level or an invitation to drop. Two scales are animated apart: showing and
 * hiding scale the whole object, while the highlight pulses only `infoContainer`, so neither stops
 * the other.
 */
#include "game/combat/gun/parts/gun_part_level_indicator_element.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/combat/gun/parts/pop.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"

namespace game {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseTime = 0.5f;

}  // namespace

void GunPartLevelIndicatorElement::Describe(Type<GunPartLevelIndicatorElement>& type) {
    type.Required("lvlText", &GunPartLevelIndicatorElement::lvlText)
        .Field("coloredBackgrounds", &GunPartLevelIndicatorElement::coloredBackgrounds)
        .Required("colors", &GunPartLevelIndicatorElement::colors)
        .Required("infoContainer", &GunPartLevelIndicatorElement::infoContainer);
}

void GunPartLevelIndicatorElement::Init(WeaponPartBehaviour& part, Vec3 yOffset) {
    _offset = yOffset;
    // Must be read before the scale is set to 0 below, as it is the size that the label grows back
    // to.
    _initialScale = Object().LocalScale();
    _part = part;
    _camera = Camera::Main();
    ShowLevel("Lv.");
    Object().SetLocalScale(0);
    FollowPart();
}

void GunPartLevelIndicatorElement::FollowPart() {
    if (!_part || !_camera) return;
    const Vec2 onScreen = _camera->WorldToScreenPoint(_part->Object().Position());
    // The offset is in canvas units: 50 units at a scale factor of 2 move the label by 100 on the
    // screen.
    Object().SetPosition(Vec3{onScreen, 0} + _offset * Canvas::ScaleFactor());
}

void GunPartLevelIndicatorElement::PlaceAt(Vec2 offset) {
    _offset = Vec3{offset, 0};
    FollowPart();
}

Rect GunPartLevelIndicatorElement::Extent() const {
    return RectTransform::Of(*infoContainer).Moved(Vec2{infoContainer->LocalPosition()});
}

void GunPartLevelIndicatorElement::ToggleVisibility(bool toggle, float animDuration, Action callback) {
    if (toggle == _isVisible) return;
    _isVisible = toggle;
    Pop(Object(), toggle, _initialScale, animDuration, std::move(callback));
}

void GunPartLevelIndicatorElement::ToggleHighlight(bool toggle) {
    // The pulse never ends by itself, and stopping it can leave the container at any size up to
    // 1.1, hence the reset.
    tween::Kill(infoContainer);
    infoContainer->SetLocalScale(1);
    if (!toggle) return ShowLevel("lv.");

    Show("Drop Here", Color{});
    tween::Scale(infoContainer, PulseScale, PulseTime).Ease(Ease::Linear).Loops(Tween::Forever, LoopType::Yoyo);
}

void GunPartLevelIndicatorElement::Dispose() {
    Object().Destroy();
}

void GunPartLevelIndicatorElement::ShowLevel(const std::string& prefix) {
    // Level 1 takes `colors[0]`, so there must be a colour for each level, the top one included.
    Show(prefix + std::to_string(_part->Level()), colors.at(_part->Level() - 1));
}

void GunPartLevelIndicatorElement::Show(const std::string& text, Color color) {
    // "Max" wins over any text, so the highlight of a top part does not read "Drop Here".
    lvlText->SetText(_part->IsMaxLevel() ? "Max" : text);
    lvlText->color = color.WithAlpha(lvlText->color.a);
    for (const auto& image : coloredBackgrounds) image->color = color.WithAlpha(image->color.a);
}

}  // namespace game
