#include "engine/particles/particle_graphic.h"

#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/brush.h"

namespace engine {
namespace {

/// Far enough in front of the screen for every particle to be seen head-on.
constexpr float EyeDistance = 1e6f;

/// Flattens particles onto the screen, under the masks and fades that lie above the graphic.
class FlatPainter final : public Painter {
public:
    FlatPainter(const Brush& brush, Color tint) : _brush(brush), _tint(tint.WithAlpha(tint.a * brush.alpha)) {}

    void Triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                   std::span<const std::uint32_t> indices) override {
        Paint masked = _brush.paint;
        masked.texture = paint.texture;
        masked.blend = paint.blend;
        std::vector<PaintVertex> flat{vertices.begin(), vertices.end()};
        for (PaintVertex& vertex : flat) {
            vertex.position.z = 0;
            vertex.color = vertex.color * _tint;
        }
        _brush.painter->Triangles(masked, flat, indices);
    }

private:
    const Brush& _brush;
    Color _tint;
};

}  // namespace

void ParticleGraphic::Describe(Type<ParticleGraphic>& type) {
    type.Base<Graphic>().Field("system", &ParticleGraphic::system, ".");
}

void ParticleGraphic::OnCreate() {
    system->seenByCameras = false;
}

void ParticleGraphic::PaintIn(const Rect&, const Brush& brush) const {
    FlatPainter painter{brush, color};
    system->Draw(painter, Viewpoint{.position = -axis::Forward * EyeDistance});
}

Rect ParticleGraphic::PaintedArea(const Rect& rect) const {
    constexpr float Reach = 10;  // Units of the effect.
    return rect.Inset(-Reach);
}

}  // namespace engine
