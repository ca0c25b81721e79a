#pragma once
// A particle effect on an object (the victory burst, the gas cloud): the settings of a
// ParticleEmitter, emitted at the object's position and advanced with game time.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/particle_emitter.h"

namespace engine {

// The emitter settings are the ParticleEmitterDef base, so the component and the emitter share
// one declaration and one set of defaults; they are read when the system is created and on
// Restart.
class ParticleSystem final : public Component, public ParticleEmitterDef {
 public:
  /// Particles of one Play, default 30.
  int burstCount = 30;
  /// Play when the object first becomes active, default off.
  bool playOnAwake = false;
  /// Glow (adds light) instead of alpha blending, default off.
  bool additive = false;
  /// Lower orders draw first among world sprites and effects.
  int sortingOrder = 0;
  /// Drawn over the scene's meshes instead of hiding behind them, default off: confetti in
  /// front of the camera that must not be cut off where it passes behind the floor.
  bool overScene = false;

  /// A burst of burstCount at the object's position, and continuous emission when the rate is set.
  void Play();
  /// Ends continuous emission; live particles play out.
  void Stop();
  /// Drops every particle and rebuilds the emitter from the settings above.
  void Restart();
  const ParticleEmitter& Emitter() const { return *emitter_; }

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<ParticleEmitter> emitter_ = std::make_unique<ParticleEmitter>();
};

}  // namespace engine
