/*
 * Opens and closes a view by scaling its content between 0 and 1. The opened state changes only
 * when the animation settles, and the foreground blocker is up until then; the background blocker
 * stays from the start of opening to the end of closing.
 */
#include "framework/ui/popup_view.h"

#include "engine/tween/tween.h"

namespace framework {
namespace {

// A view may do without either blocker.
void Show(Ref<SceneObject> blocker, bool shown) {
    if (blocker) blocker->SetActive(shown);
}

}  // namespace

void ScalingView::Describe(Type<ScalingView>& type) {
    type.Field("contentRoot", &ScalingView::contentRoot, "Content")
        .Field("backgroundBlocker", &ScalingView::backgroundBlocker, "BackgroundBlocker")
        .Field("foregroundBlocker", &ScalingView::foregroundBlocker, "ForegroundBlocker")
        .Field("duration", &ScalingView::duration)
        .Field("openingEase", &ScalingView::openingEase)
        .Field("closingEase", &ScalingView::closingEase);
}

void ScalingView::Initialize() {
    UiView::Initialize();
    Show(foregroundBlocker, false);
    Show(backgroundBlocker, false);
}

void ScalingView::Open() {
    if (Opened()) return;
    if (_animating) {
        // There is one slot, so a later request replaces an earlier one.
        DoAfterAnimation = {this, &ScalingView::Open};
        return;
    }
    Bind();
    _animating = true;
    ShowContent(true);
    Show(backgroundBlocker, true);
    Animate(true);
}

void ScalingView::Close() {
    if (!Opened()) return;
    if (_animating) {
        DoAfterAnimation = {this, &ScalingView::Close};
        return;
    }
    Unbind();
    _animating = true;
    Animate(false);
}

void ScalingView::Animate(bool opening) {
    Show(foregroundBlocker, true);
    contentRoot->SetLocalScale(opening ? 0.f : 1.f);
    tween::Scale(contentRoot, opening ? 1.f : 0.f, duration)
        .Ease(opening ? openingEase : closingEase)
        .OnClock(_clock)
        .OnComplete(this, [this, opening] { Settle(opening); });
}

void ScalingView::Settle(bool opened) {
    // Still animating while the listeners run, so that an `Open` or `Close` of theirs waits for the lines below.
    SetOpened(opened);
    _animating = false;
    Show(foregroundBlocker, false);
    if (!opened) {
        ShowContent(false);
        Show(backgroundBlocker, false);
    }
    // Comes last, with `_animating` already off, or a stored `Open` or `Close` would only queue
    // itself again. The slot is emptied before the call, so that a request stored during it is
    // kept.
    std::exchange(DoAfterAnimation, {})();
}

}  // namespace framework
