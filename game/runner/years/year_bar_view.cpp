/*
 * Fades the year bar and animates its fill, marker and size as the model changes. The view binds
 * to the model when the fade in ends and unbinds when the fade out ends, so it still follows
 * changes while it disappears. The fade, the fill and the pulse are separate tweens, and each is
 * killed before another of its kind starts. The fill's current place is kept in
 * _indicatedProgress, from which the next fill tween sets out.
 */
#include "game/runner/years/year_bar_view.h"

#include "engine/ui/ui.h"
#include "framework/helpers/vector_extensions.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float FadeTime = 0.15f;
constexpr float FillTime = 0.15f;
constexpr Vec3 PulseScale{1.025f, 1.1f, 1};
constexpr float PulseTime = 0.25f;

}  // namespace

void YearBarView::Describe(Type<YearBarView>& type) {
    type.Base<UiView>()
        .Field("group", &YearBarView::group, ".")
        .Required("fillImage", &YearBarView::fillImage)
        .Field("fillRange", &YearBarView::fillRange)
        .Required("startTransform", &YearBarView::startTransform)
        .Required("finishTransform", &YearBarView::finishTransform)
        .Required("progressIndicator", &YearBarView::progressIndicator)
        .Required("instrumentIcon", &YearBarView::instrumentIcon);
}

void YearBarView::Initialize() {
    group->alpha = 0;
    ShowContent(false);
    // Taken before any pulse, since Pulse returns to this scale.
    _initialScale = Object().LocalScale();
    if (PlayerData::NoAdsForever()) Object().SetLocalPosition(VectorExtensions::Y(Object().LocalPosition(), 0));
}

void YearBarView::Open() {
    if (!BeginChange(true)) return;
    // Content is switched on ahead of the fade in, but switched off only after the fade out, or
    // there would be nothing to see fading.
    ShowContent(true);
    tween::Fade(group, 1, FadeTime).Ease(Ease::OutSine).OnComplete(this, [this] {
        // It is still bound after a closing that was cut short.
        if (!Opened()) Bind();
        SetOpened(true);
    });
}

void YearBarView::Close() {
    if (!BeginChange(false)) return;
    tween::Fade(group, 0, FadeTime).Ease(Ease::OutSine).OnComplete(this, [this] {
        Unbind();
        ShowContent(false);
        SetOpened(false);
    });
}

void YearBarView::Dispose() {
    _progressTween.Kill();
    UiView::Dispose();
}

Vec3 YearBarView::IconPosition() const {
    return instrumentIcon->Object().Position();
}

Rect YearBarView::GetScreenCoordinates(const RectTransform& element) {
    return element.WorldRect();
}

void YearBarView::Bind() {
    Model().Progress.Subscribe(this, &YearBarView::OnProgressChanged);
    Model().InstrumentIcon.Subscribe(this, [this](const Asset<Sprite>& icon) { instrumentIcon->SetSprite(icon); });
}

void YearBarView::Unbind() {
    Model().Progress.Unsubscribe(this);
    Model().InstrumentIcon.Unsubscribe(this);
}

bool YearBarView::BeginChange(bool open) {
    // Must be read before the kill. If Close comes during the fade in, Opened() is still false,
    // and only this flag lets the closing go ahead.
    const bool fading = tween::IsTweening(group);
    tween::Kill(group);
    return fading || Opened() != open;
}

void YearBarView::OnProgressChanged(bool init, float progress) {
    _progressTween.Kill();
    // The initial value is shown at once, without a tween or a pulse.
    if (init) return ShowProgress(progress);

    // A fill that is cut short carries on from where it stands: stopped at 0.3 on its way to 0.5,
    // it runs from 0.3 to the new value.
    _progressTween = tween::Value(this, _indicatedProgress, progress, FillTime, [this](float p) { ShowProgress(p); });
    _progressTween.Ease(Ease::OutSine);
    Pulse();
}

void YearBarView::ShowProgress(float progress) {
    _indicatedProgress = progress;
    // With a fillRange of 0.1 to 0.9, a progress of 0.25 fills 0.3 of the image, while the marker
    // goes a quarter of the way between its two points.
    fillImage->SetFillAmount(Lerp(fillRange.x, fillRange.y, progress));
    progressIndicator->SetPosition(Lerp(startTransform->Position(), finishTransform->Position(), progress));
}

void YearBarView::Pulse() {
    tween::Kill(Object());
    // A killed pulse leaves the object partly grown, so the scale is put back before the next one.
    Object().SetLocalScale(_initialScale);
    tween::Scale(Object(), _initialScale * PulseScale, PulseTime).Ease(Ease::Linear).OnComplete(this, [this] {
        Object().SetLocalScale(_initialScale);
    });
}

}  // namespace game
