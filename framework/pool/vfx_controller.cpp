#include "framework/pool/vfx_controller.h"

#include "framework/services/game_link.h"

namespace framework {

void ParticleVfxBehaviour::Describe(Type<ParticleVfxBehaviour>& type) {
    type.Field("particle", &ParticleVfxBehaviour::particle, ".");
}

void ParticleVfxBehaviour::Initialize() {
    particle->playOnEnable = false;
    particle->stopAction = StopAction::Notify;
    particle->Stopped.Subscribe(this, &ParticleVfxBehaviour::HandBack);
}

void ParticleVfxBehaviour::Activate() {
    _inUse = true;
    GameLink::GameEnded.Subscribe(this, &ParticleVfxBehaviour::HandBack);
}

void ParticleVfxBehaviour::Deactivate() {
    GameLink::GameEnded.Unsubscribe(this);
    _inUse = false;
}

void ParticleVfxBehaviour::HandBack() {
    if (_inUse) VfxController::Instance()->Release(this);
}

Ref<ParticleVfxBehaviour> VfxController::Play(Vfx id, Vec3 position) {
    const Ref<ParticleVfxBehaviour> effect = Instance()->Spawn(id, position);
    effect->ParticleSystem().Play();
    return effect;
}

void VfxController::OnStart() {
    GameLink::GameEnded.Subscribe(this, [this] { StartRoutine(EmptyAfterGame()); });
}

/// Otherwise the pools would stay as large as the wildest fight ever made them.
Routine VfxController::EmptyAfterGame() {
    co_await NextFrame();  // The effects that were in use are back by then.
    DestroyIdle();
}

}  // namespace framework
