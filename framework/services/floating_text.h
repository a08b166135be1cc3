#pragma once

#include <deque>
#include <string>

#include <vector>

#include "engine/tween/tween.h"
#include "framework/services/floating_lanes.h"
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
    /// The first half of `Initialize`, for a text that may have to wait for room: it is set up where it would start,
    /// and hidden until `Play`.
    void Prepare(const std::string& text, Color textColor, Asset<Sprite> icon = {}, float targetYValue = DefaultRise,
                 float duration = 1, bool lateFade = false);
    /// Starts the rise of a prepared text, now.
    void Play(Action onComplete = {});
    /// Stops it and puts it back to rest, hidden.
    void Dispose();

    /// Where it can be seen, in screen pixels, as it was prepared and lifted, and from when it played.
    const FloatingPath& Flight() const { return _flight; }
    /// Moves its start up by `pixels` of the screen, or down below 0.
    void Lift(float pixels);

private:
    void Animate(float duration, float targetYValue, bool lateFade);
    void Place();
    void Hide();

    Ref<Text> _textField;
    Ref<Image> iconImage;
    Ref<RectTransform> _textRectTransform;
    float clearOfSides = 0;  ///< Canvas units that it keeps from the left and right edges of the screen.
    Sequence _sequence;
    Vec2 _start;
    float _rise = 0;
    Vec3 _shake;
    float _duration = 1;
    float _targetYValue = DefaultRise;
    bool _lateFade = false;
    FloatingPath _flight;
};

/// Shows short texts over points of the world, from a pool of elements on a screen canvas. Texts keep apart so that
/// each stays readable: one that would run into a text already on the screen takes the nearest free lane above or
/// below it, and when none is free near its point it waits, for a second at most, until its own place is clear.
class FloatingTextController : public Singleton<FloatingTextController> {
public:
    static void Describe(Type<FloatingTextController>& type);

    void PlayAnimation(const std::string& textToBePlayed, Vec3 worldPos, Color textColor, Asset<Sprite> icon = {},
                       float duration = 1, float targetYValue = FloatingTextBehaviour::DefaultRise,
                       bool lateFade = false);

private:
    struct Waiting {
        Ref<FloatingTextBehaviour> element;
        double since;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// In the order they came, each that has room now or has waited long enough.
    void PlayWaiting();
    void Play(const Ref<FloatingTextBehaviour>& element, float lift);

    Vec3 respectPointOffset;  ///< Added to every world position.
    /// Canvas units at the top and the bottom of the screen, where the bars stand, that a text moved off its point
    /// keeps out of. No text rises into the top one.
    float clearOfTop = 0;
    float clearOfBottom = 0;
    Template<FloatingTextBehaviour> prefab;
    std::deque<Ref<FloatingTextBehaviour>> _floatingTextPool;
    std::vector<Ref<FloatingTextBehaviour>> _playing;
    std::vector<Waiting> _waiting;
};

}  // namespace framework
