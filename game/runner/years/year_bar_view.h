#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect.h"
#include "game/runner/years/year_bar_controller.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Fades in and out, and pulses whenever the progress changes.
class YearBarView : public UiView<YearBarController> {
public:
    static void Describe(Type<YearBarView>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    Vec3 IconPosition() const;
    static Rect GetScreenCoordinates(const RectTransform& element);

private:
    void Bind() override;
    void Unbind() override;

    /// Ends a fade that is under way. False when there is none and the view is in that state already.
    bool BeginChange(bool open);
    void OnProgressChanged(bool init, float progress);
    void ShowProgress(float progress);
    void Pulse();

    Ref<CanvasGroup> group;
    Ref<Image> fillImage;
    Vec2 fillRange{0, 1};  ///< The fill at no progress and at all of it.
    Ref<SceneObject> startTransform, finishTransform;
    Ref<SceneObject> progressIndicator;
    Ref<Image> instrumentIcon;

    float _indicatedProgress = 0;
    Tween _progressTween;
    Vec3 _initialScale{1};
};

}  // namespace game
