#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace framework {

/// Eases the weight of one blend shape towards whatever was last asked for, starting from 0.
class BlendShapeAnimator : public Entity {
public:
    BlendShapeAnimator(Ref<MeshRenderer> renderer, int index) : _renderer(renderer), _blendShapeIndex(index) {}

    void Set(float value) {
        _tween.Kill();
        _tween =
            tween::Value(this, _value, value, Duration, [this](float weight) { Apply(weight); }).Ease(Ease::OutSine);
    }

private:
    static constexpr float Duration = 0.12f;

    void Apply(float weight) {
        _value = weight;
        if (_renderer) _renderer->SetBlendShapeWeight(_blendShapeIndex, weight);
    }

    Ref<MeshRenderer> _renderer;
    int _blendShapeIndex;
    float _value = 0;
    Tween _tween;
};

}  // namespace framework
