/*
 * Runs the life of an effect made of a particle system and those on the objects below it. `Play`
 * and `OnEnable` lead to `Begin`, which puts the system on the ticker; `Tick` then advances its
 * own clock, `_now`, and has `Emit` create particles through `Spawn`. Births and deaths are times
 * on that clock, so comparing it with `_lastDeath` is enough to know when the last particle is
 * gone.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/particles/emitter.h"
#include "engine/scene/ticker.h"

namespace engine {
namespace {

/// Particles are decoration, so they leave the game's random numbers alone.
PerWorld<RandomGenerator> scatter;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    // Required, since `Begin` and `Tick` use the emitter without asking whether there is one.
    type.Required("emitter", &ParticleSystem::emitter)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("tint", &ParticleSystem::tint)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Action("Play", &ParticleSystem::Play)
        .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Only the flag falls here; `Tick` carries on until `_lastDeath` has passed and then raises
    // `Stopped`.
    ForEachSystem(Object(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        system._particles.clear();
        // With no particles left, a system that has stopped emitting need not wait out their
        // lifetimes.
        system._lastDeath = system._now;
    });
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    ForEachSystem(Object(), [&](const ParticleSystem& system) {
        // The list may still hold dead particles, above all once emission has ended, so each adds
        // 1 or 0.
        for (const Particle& particle : system._particles) count += particle.IsAlive(system._now);
    });
    return count;
}

Ref<ParticleSystem> ParticleSystem::ParentSystem() const {
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        if (const auto system = above->Get<ParticleSystem>(); system && system->IsActiveAndEnabled()) return system;
    }
    return {};
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    const Ref<ParticleSystem> parent = ParentSystem();
    // Below another system `playOnEnable` is not read: a layer enabled in the middle of an effect
    // joins in only if that effect is emitting.
    if (parent ? parent->_emitting : playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _lastDeath = _now;
    _emitting = _playing = false;
}

void ParticleSystem::Begin() {
    // A one-shot that is still emitting does get past this and starts its cycle over.
    if (_emitting && emitter->loop) return;
    _emitting = _playing = _justStarted = true;
    _cycleTime = _owed = 0;
    Ticker<ParticleSystem, Phase::Particles>::Add(*this);
}

bool ParticleSystem::Tick() {
    if (!_playing) return false;
    const float deltaTime = Time::Delta(emitter->realTime ? Clock::Real : Clock::Game);
    if (deltaTime <= 0) return true;
    _now += deltaTime;
    if (_emitting) Emit(deltaTime);
    if (_emitting || _now < _lastDeath) return true;

    _particles.clear();
    int stillPlaying = 0;
    // A system outlasts the ones below it, so `Stopped` and `stopAction` on the topmost come after
    // every enabled layer has finished.
    ForEachSystem(Object(), [&](const ParticleSystem& system) { stillPlaying += &system != this && system._playing; });
    if (stillPlaying > 0) return true;

    // Must fall before the event: a handler that calls `Play` sets it again, and then the effect
    // runs on and `stopAction` is skipped.
    _playing = false;
    Stopped.Raise();
    if (_playing) return true;
    if (stopAction == StopAction::Disable) Object().SetActive(false);
    if (stopAction == StopAction::Destroy) Object().Destroy();
    return _playing;
}

void ParticleSystem::Emit(float deltaTime) {
    const Emitter& settings = *emitter;
    // Sweeping first makes room under `maxParticles` for this frame's births.
    std::erase_if(_particles, [this](const Particle& particle) { return !particle.IsAlive(_now); });

    ParticleOrigin origin;
    const Vec3 here = Object().Position();
    const float scale = UniformScale(Object());
    if (settings.worldSpace) origin = {here, Object().Rotation(), scale};
    // `_lastPosition` is out of date after a start, so the first frame counts no travel; otherwise
    // `ratePerUnit` would fill the way from the old place.
    const bool first = std::exchange(_justStarted, false);
    const Vec3 travelled = first ? Vec3{0} : here - _lastPosition;
    _lastPosition = here;

    // Steady emission is spread back over the frame, so that a fast mover leaves a line and not clumps.
    const float steadyTime = settings.loop ? deltaTime : std::min(deltaTime, settings.duration - _cycleTime);
    // With 0.6 owed, a rate of 10 and a frame of 0.25 s without travel this makes 3.1: three
    // particles are born and 0.1 is carried over. Whole particles beyond `maxParticles` are
    // dropped, not carried.
    _owed += settings.rate * steadyTime + settings.ratePerUnit * Length(travelled);
    const int steady = std::min(FloorToInt(_owed), settings.maxParticles);
    _owed -= std::floor(_owed);
    for (int i = 0; i < steady; ++i) {
        const float ago = float(i) / float(steady);
        ParticleOrigin earlier = origin;
        if (settings.worldSpace) earlier.position -= travelled * ago;
        Spawn(earlier, _now - deltaTime * ago, 1);
    }

    float from = _cycleTime;
    _cycleTime += deltaTime;
    // Each pass covers one cycle's part of the frame. With a duration of 1, a frame from 0.9 to
    // 1.15 first fires a burst at 0.95; a looping emitter then wraps to 0.15 and fires `count` and
    // the bursts from 0 up to there.
    while (true) {
        if (from <= 0) Spawn(origin, _now, settings.count);
        for (const Emitter::Burst& burst : settings.bursts) {
            if (from <= burst.at && burst.at < _cycleTime) Spawn(origin, _now, burst.count);
        }
        if (_cycleTime <= settings.duration) break;
        _emitting = settings.loop;
        if (!_emitting) break;
        from = 0;
        _cycleTime -= settings.duration;
    }
}

void ParticleSystem::Spawn(const ParticleOrigin& origin, double birth, int count) {
    // Asking for 8 with 95 of 100 places taken gives 5. The size is cast to int so that a full
    // list yields zero or less, which spawns nothing.
    for (count = std::min(count, emitter->maxParticles - int(_particles.size())); count > 0; --count) {
        Particle& particle = _particles.emplace_back(emitter->Spawn(origin, *scatter));
        particle.birth = birth;
        _lastDeath = std::max(_lastDeath, birth + particle.lifetime);
    }
}

}  // namespace engine
