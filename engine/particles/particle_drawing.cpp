/*
 * Turns live particles into textured quads and gives the bounds they fill. Nothing is moved on
 * here: each position, size and colour is worked out from the particle's age at `_now`, so drawing
 * for several viewpoints in a row leaves the state as it was. Each system visited draws its own
 * particles with one call to the painter.
 */
#include "engine/particles/emitter.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

/// Edge-on, a tumbling particle keeps this much of its width.
constexpr float EdgeWidth = 0.18f;

/// The directions of a particle's width and height.
struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes AxesOf(ParticleFacing facing, const Viewpoint& view, Vec3 velocity, float degrees) {
    Axes axes{view.right, view.up};
    if (facing == ParticleFacing::Ground) axes = {axis::Right, axis::Forward};
    float turn = degrees * DegToRad;
    if (facing == ParticleFacing::Velocity) {
        // Turns the height axis along the flight as the camera sees it, in place of the given
        // degrees. Flight towards view.right gives -90 degrees, and the result below makes `up`
        // equal to view.right.
        turn = std::atan2(-glm::dot(velocity, view.right), glm::dot(velocity, view.up));
    }
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    return {axes.right * cosine + axes.up * sine, axes.up * cosine - axes.right * sine};
}

}  // namespace

float ParticleSystem::UniformScale(const SceneObject& object) {
    // Quads take a single scale, so the largest part counts: (1, -3, 2) gives 3.
    const Vec3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    if (!seenByCameras || ParentSystem()) return bounds;
    ForEachSystem(Object(), [&](const ParticleSystem& system) { bounds.Add(system.OwnBounds()); });
    return bounds;
}

void ParticleSystem::Draw(Painter& painter, const Viewpoint& view) const {
    ForEachSystem(Object(), [&](const ParticleSystem& system) {
        // This system's tint colours the whole effect. It must not be multiplied in twice for the
        // system itself.
        system.DrawOwn(painter, view, &system == this ? tint : tint * system.tint);
    });
}

Bounds ParticleSystem::OwnBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles) {
        if (!particle.IsAlive(_now)) continue;
        const Vec3 position = emitter->PositionAt(particle, float(_now - particle.birth));
        // Uses the full size, not half, to leave room for corners: those of a square lie about
        // 0.71 sizes from its middle.
        const float reach = particle.size * particle.scale * std::max(emitter->aspect, 1.f);
        bounds.Add(position - reach);
        bounds.Add(position + reach);
    }
    // World-space positions are final, and an empty box has no corners to transform.
    return emitter->worldSpace || bounds.IsEmpty() ? bounds : bounds.Transformed(Object().Matrix());
}

void ParticleSystem::DrawOwn(Painter& painter, const Viewpoint& view, Color effectTint) const {
    if (_particles.empty()) return;
    const Emitter& settings = *emitter;
    const Mat4 toWorld = settings.worldSpace ? Mat4{} : Object().Matrix();
    // The matrix moves only the middles, so widths and heights need the object's scale separately.
    // World-space particles already carry the scale from their birth.
    const float spaceScale = settings.worldSpace ? 1 : UniformScale(Object());
    // A texture of its own is used whole, which is what the default cell covers.
    const LookSheet::Cell cell = settings.texture ? LookSheet::Cell{} : LookSheet::CellOf(settings.look);

    std::vector<PaintVertex> vertices;
    vertices.reserve(_particles.size() * 4);
    for (const Particle& particle : _particles) {
        if (!particle.IsAlive(_now)) continue;
        const auto age = float(_now - particle.birth);
        const float life = age / particle.lifetime;
        const float scale = particle.scale * spaceScale;

        Vec3 middle{toWorld * Vec4{settings.PositionAt(particle, age), 1}};
        if (settings.lift != 0) middle += Normalized(view.position - middle) * (settings.lift * scale);
        // The fourth component 0 keeps the object's position out of a direction. For other facings
        // the velocity stays zero, so `stretch` does nothing.
        const Vec3 velocity = settings.facing == ParticleFacing::Velocity
                                  ? Vec3{toWorld * Vec4{settings.VelocityAt(particle, age), 0}}
                                  : Vec3{0};
        const Axes axes = AxesOf(settings.facing, view, velocity, particle.angle + particle.spin * age);

        float width = particle.size * scale * settings.sizeOverLife.At(life, 1);
        // Flying at 4 units a second with a stretch of 0.1 adds 0.4. The height is taken before
        // tumbling narrows the width, so it does not pulse along.
        const float height = width * settings.aspect + std::abs(glm::dot(velocity, axes.up)) * settings.stretch;
        if (settings.tumble != 0) {
            // The cosine is 1 face-on and 0 edge-on, which leaves between 1 and 0.18 of the width.
            width *= Mix(EdgeWidth, 1.f, std::abs(std::cos(particle.phase + 2 * Pi * settings.tumble * age)));
        }
        Color color = effectTint * particle.color * settings.colorOverLife.At(life, Color{});
        color.a *= settings.alphaOverLife.At(life, 1);

        const Vec3 right = axes.right * (width / 2);
        const Vec3 up = axes.up * (height / 2);
        // Corners go top left, top right, bottom right, bottom left, each with the matching corner
        // of the cell.
        vertices.push_back({middle - right + up, cell.topLeft, color});
        vertices.push_back({middle + right + up, {cell.bottomRight.x, cell.topLeft.y}, color});
        vertices.push_back({middle + right - up, cell.bottomRight, color});
        vertices.push_back({middle - right - up, {cell.topLeft.x, cell.bottomRight.y}, color});
    }

    Paint paint;
    paint.texture = settings.texture ? settings.texture.Get() : &LookSheet::Picture();
    paint.blend = settings.additive ? Blend::Additive : Blend::Alpha;
    painter.Quads(paint, vertices);
}

}  // namespace engine
