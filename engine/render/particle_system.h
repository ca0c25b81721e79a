#pragma once
// A particle effect on an object (the victory burst, the gas cloud): the settings of a
// ParticleEmitter, emitted at the object's position and advanced with game time.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/particle_emitter.h"

namespace engine {

class ParticleSystem final : public Component {
 public:
  // Emitter settings (units and defaults as in ParticleEmitterDef); read when the system is
  // created and on Restart.
  int maxParticles = 256;
  Vector2 lifetime{0.8f, 1.2f};
  Vector2 speed{2.0f, 4.0f};
  Vector3 direction = Vector3::Up();
  float spreadDeg = 180.0f;
  Vector3 gravity{0.0f, -4.0f, 0.0f};
  float drag = 0.5f;
  Vector2 startSize{0.15f, 0.3f};
  float endSizeScale = 0.3f;
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float emissionRate = 0.0f;
  uint32_t seed = 1;
  /// Particles of one Play, default 30.
  int burstCount = 30;
  /// Play when the object first becomes active, default off.
  bool playOnAwake = false;
  /// Glow (adds light) instead of alpha blending, default off.
  bool additive = false;
  /// Lower orders draw first among world sprites and effects.
  int sortingOrder = 0;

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
  ParticleEmitterDef Def() const;
  std::unique_ptr<ParticleEmitter> emitter_ = std::make_unique<ParticleEmitter>();
};

}  // namespace engine
