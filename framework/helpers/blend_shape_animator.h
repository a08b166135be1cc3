#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace framework {

/// Eases the weight of one blend shape towards whatever was last asked for, starting from 0.
class BlendShapeAnimator : public Entity {
public:
    BlendShapeAnimator(Ref<MeshRenderer> renderer, int index) : _renderer(renderer), _blendShapeIndex(index) {}

    void Set(float value);

private:
    void Apply(float weight);

    Ref<MeshRenderer> _renderer;
    int _blendShapeIndex;
    float _value = 0;
    Tween _tween;
};

}  // namespace framework
