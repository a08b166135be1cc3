/*
 * Each `Set` replaces the running tween and starts from the weight reached so far, so a change of
 * target midway does not jump.
 */
#include "framework/helpers/blend_shape_animator.h"

#include "engine/render/mesh_renderer.h"

namespace framework {
namespace {

constexpr float Duration = 0.12f;

}  // namespace

void BlendShapeAnimator::Set(float value) {
    _tween.Kill();
    _tween = tween::Value(this, _value, value, Duration, [this](float weight) { Apply(weight); }).Ease(Ease::OutSine);
}

void BlendShapeAnimator::Apply(float weight) {
    _value = weight;
    if (_renderer) _renderer->SetBlendShapeWeight(_blendShapeIndex, weight);
}

}  // namespace framework
