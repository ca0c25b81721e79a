/*
 * Runs a particle emitter as a component, passing it the object's position, the frame's time step
 * and the component's own settings.
 */
#include "engine/render/particle_system.h"

#include "engine/core/enabled_components.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleSystem::Awake() {
  // The member initialiser built the emitter from default settings, so it must be replaced by one
  // with this component's settings before Play emits from it.
  Restart();
  if (playOnAwake) Play();
}

void ParticleSystem::Restart() {
  const ParticleEmitterDef& settings = *this;
  emitter_ = std::make_unique<ParticleEmitter>(settings);
}

void ParticleSystem::Play() {
  const Vector3 at = GetTransform().Position();
  emitter_->Burst(burstCount, at);
  if (emissionRate > 0.0f) emitter_->SetEmitting(true, at);
}

void ParticleSystem::Stop() { emitter_->SetEmitting(false, GetTransform().Position()); }

void ParticleSystem::Update() {
  // Continuous emission follows the object; particles already born stay where they are.
  if (emitter_->IsEmitting()) emitter_->SetEmitting(true, GetTransform().Position());
  emitter_->Update(Time::DeltaTime());
}

void ParticleSystem::OnEnable() { JoinEnabled(*this); }
void ParticleSystem::OnDisable() { LeaveEnabled(*this); }

}  // namespace engine
