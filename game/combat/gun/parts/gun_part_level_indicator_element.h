#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class WeaponPartBehaviour;

/// The level label that follows a gun part on the screen.
class GunPartLevelIndicatorElement : public Component {
public:
    static void Describe(Type<GunPartLevelIndicatorElement>& type);

    /// It stays hidden until `ToggleVisibility`. `yOffset` is in canvas units.
    void Init(WeaponPartBehaviour& part, Vec3 yOffset);
    void ToggleVisibility(bool toggle, float animDuration, Action callback = {});
    /// A pulsing "Drop Here" in place of the level.
    void ToggleHighlight(bool toggle);
    void Dispose();

    /// From now on it stands `offset` canvas units from its part's point on the screen.
    void PlaceAt(Vec2 offset);
    /// Its rectangle about its point when it is shown at full size, in canvas units.
    Rect Extent() const;

private:
    void OnLateFrame() override { FollowPart(); }
    void FollowPart();
    void ShowLevel(const std::string& prefix);
    void Show(const std::string& text, Color color);

    Ref<Text> lvlText;
    std::vector<Ref<Image>> coloredBackgrounds;
    std::vector<Color> colors;  ///< By level, from level 1.
    Ref<SceneObject> infoContainer;

    Vec3 _offset{0};
    Ref<WeaponPartBehaviour> _part;
    Ref<Camera> _camera;
    bool _isVisible = false;
    Vec3 _initialScale{1};
};

}  // namespace game
