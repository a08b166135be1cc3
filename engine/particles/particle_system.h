#pragma once

#include <vector>

#include "engine/assets/content.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/particles/particle.h"
#include "engine/render/drawable.h"

namespace engine {

struct Emitter;
enum class Phase;
template <class T, Phase When>
class Ticker;

/// What becomes of a particle system's object after `Stopped`; with `Notify` it stays.
ENGINE_ENUM(StopAction, Notify, Disable, Destroy);

/// Sprays particles as its emitter says, along its object's forward axis and at its object's scale. An effect of
/// several layers has a system on each child object; every operation here includes those. Disabling it clears it.
class ParticleSystem : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting later in this frame, so it may still be moved. Living particles stay, and a looping system that
    /// is emitting just goes on.
    void Play();
    /// Stops emitting and lets the particles die out.
    void Stop();
    /// Removes the living particles.
    void Clear();

    /// True from `Play` until `Stopped`.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const;

    /// The outermost system draws the whole effect, in the order of its objects.
    Bounds WorldBounds() const override;
    void Draw(Painter& painter, const Viewpoint& view) const override;

    /// Raised when emission has ended and the last particle has died.
    Event<> Stopped;

    Asset<Emitter> emitter;
    bool playOnEnable = true;  ///< A system below another follows that one instead.
    StopAction stopAction = StopAction::Notify;
    Color tint;                 ///< Multiplies the particles' colours, those of the systems below too.
    bool seenByCameras = true;  ///< False when a canvas draws it instead.

private:
    template <class T, Phase When>
    friend class Ticker;

    void OnEnable() override;
    void OnDisable() override;
    bool Tick();

    /// Visits the enabled systems on and below `object`, parents first.
    template <class Visit>
    static void ForEachSystem(const SceneObject& object, const Visit& visit) {
        if (const auto system = object.Get<ParticleSystem>(); system && system->IsActiveAndEnabled()) visit(*system);
        for (int i = 0; i < object.ChildCount(); ++i) ForEachSystem(object.Child(i), visit);
    }

    /// The nearest enabled system above it.
    Ref<ParticleSystem> ParentSystem() const;
    Bounds OwnBounds() const;
    void DrawOwn(Painter& painter, const Viewpoint& view, Color effectTint) const;
    void Begin();
    void Emit(float deltaTime);
    void Spawn(const ParticleOrigin& origin, double birth, int count);
    /// One size for an object that may be stretched or mirrored.
    static float UniformScale(const SceneObject& object);

    std::vector<Particle> _particles;  ///< The dead are swept out once a frame while emitting.
    double _now = 0;                   ///< Seconds played.
    double _lastDeath = 0;             ///< When the longest-lived particle dies.
    float _cycleTime = 0;
    float _owed = 0;  ///< The fraction of a particle that steady emission has built up.
    Vec3 _lastPosition{0};
    bool _justStarted = false;
    bool _emitting = false;
    bool _playing = false;
    bool _ticking = false;
};

}  // namespace engine
