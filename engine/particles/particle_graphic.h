#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

class ParticleSystem;

/// Shows the particle system on its object on a screen canvas, in its place among the other graphics. The object's
/// scale is the number of canvas units to a unit of the effect.
class ParticleGraphic : public Graphic {
public:
    static void Describe(Type<ParticleGraphic>& type);

    void PaintIn(const Rect& rect, const Brush& brush) const override;
    Rect PaintedArea(const Rect& rect) const override;

private:
    void OnCreate() override;

    Ref<ParticleSystem> system;
};

}  // namespace engine
