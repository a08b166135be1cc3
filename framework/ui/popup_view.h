#pragma once

#include "engine/tween/ease.h"
#include "framework/ui/ui_view.h"

namespace framework {

/// A view that scales its content in and out. It counts as open from the end of opening to the end of closing, so
/// `Close` is ignored while it opens, and `Open` while it closes. Its default links fit the template "widgets/popup".
class ScalingView : public UiView<> {
public:
    static void Describe(Type<ScalingView>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    bool Animating() const { return _animating; }

protected:
    explicit ScalingView(Clock clock = Clock::Real) : _clock(clock) {}

    /// Runs once, when the next animation ends. A call of `Open` or `Close` that has to wait replaces it.
    Action DoAfterAnimation;

private:
    void Animate(bool opening);
    void Settle(bool opened);

    Ref<SceneObject> backgroundBlocker;  ///< Behind the content, for as long as any of it shows.
    Ref<SceneObject> foregroundBlocker;  ///< In front of the content, while it moves.
    float duration = 0.25f;
    Ease openingEase = Ease::OutBack;
    Ease closingEase = Ease::InBack;
    Clock _clock;
    bool _animating = false;
};

/// Animates on real time, so it also works while the game stands still. A subclass with fields starts its `Describe`
/// with `type.Base<PopupView>()`.
template <class TController>
class PopupView : public LinkedView<TController, ScalingView> {};

/// The same on game time.
template <class TController>
class PanelView : public LinkedView<TController, ScalingView> {
protected:
    PanelView() : LinkedView<TController, ScalingView>(Clock::Game) {}
};

}  // namespace framework
