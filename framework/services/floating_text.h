#pragma once

#include <deque>
#include <string>

#include "engine/tween/tween.h"
#include "framework/services/singleton.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace framework {

/// One text, with or without an icon, that rises from where it stands on the screen and fades.
class FloatingTextBehaviour : public Component {
public:
    static constexpr float DefaultRise = 300;  ///< Canvas units.

    static void Describe(Type<FloatingTextBehaviour>& type);

    /// Rises by `targetYValue` in `duration` game seconds. With `lateFade` the text stays opaque for the first half
    /// of the rise, and the icon lingers for half as long again.
    void Initialize(const std::string& text, Color textColor, Asset<Sprite> icon = {}, float targetYValue = DefaultRise,
                    float duration = 1, bool lateFade = false, Action onComplete = {});
    /// Stops it and puts it back to rest, hidden.
    void Dispose();

private:
    void Animate(float duration, float targetYValue, bool lateFade);
    void Place();
    void Hide();

    Ref<Text> _textField;
    Ref<Image> iconImage;
    Ref<RectTransform> _textRectTransform;
    Sequence _sequence;
    Vec2 _start;
    float _rise = 0;
    Vec3 _shake;
};

/// Shows short texts over points of the world, from a pool of elements on a screen canvas.
class FloatingTextController : public Singleton<FloatingTextController> {
public:
    static void Describe(Type<FloatingTextController>& type);

    void PlayAnimation(const std::string& textToBePlayed, Vec3 worldPos, Color textColor, Asset<Sprite> icon = {},
                       float duration = 1, float targetYValue = FloatingTextBehaviour::DefaultRise,
                       bool lateFade = false);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Vec3 respectPointOffset;  ///< Added to every world position.
    Template<FloatingTextBehaviour> prefab;
    std::deque<Ref<FloatingTextBehaviour>> _floatingTextPool;
};

}  // namespace framework
