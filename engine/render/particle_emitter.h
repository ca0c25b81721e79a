#pragma once
// A CPU particle system: bursts and continuous emission, lifetime, gravity, drag, size and colour
// over life. Deterministic for a given seed, so headless runs repeat exactly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct ParticleEmitterDef {
  /// Live particles at most, default 256; emission beyond it is dropped.
  int maxParticles = 256;
  /// Seconds, random in [x, y], default 0.8..1.2.
  Vector2 lifetime{0.8f, 1.2f};
  /// World units per second at birth, random in [x, y], default 2..4.
  Vector2 speed{2.0f, 4.0f};
  /// Main direction of emission (normalised here), default up.
  Vector3 direction = Vector3::Up();
  /// Degrees, half-angle of the emission cone about direction, default 180 (all directions).
  float spreadDeg = 180.0f;
  /// World units per second squared, default (0, -4, 0).
  Vector3 gravity{0.0f, -4.0f, 0.0f};
  /// Fraction of speed lost per second, 0..1, default 0.5.
  float drag = 0.5f;
  /// World units, diameter at birth, random in [x, y], default 0.15..0.3.
  Vector2 startSize{0.15f, 0.3f};
  /// Diameter at death relative to birth, default 0.3.
  float endSizeScale = 0.3f;
  /// Colour at birth and at death, blended linearly over life; default white fading out.
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// Particles per second while emitting, default 0 (bursts only).
  float emissionRate = 0.0f;
  /// Seed of the emitter's random choices, default 1: the same seed plays the same particles.
  uint32_t seed = 1;
};

struct Particle {
  Vector3 position{};  ///< world units
  Vector3 velocity{};  ///< world units per second
  float age = 0.0f;       ///< seconds
  float lifetime = 1.0f;  ///< seconds
  float startSize = 0.2f;
  float size = 0.2f;  ///< current diameter, world units
  Color color{};        ///< current colour
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(const ParticleEmitterDef& def = {});

  /// Emits count particles at origin now (world units); negative counts are refused with a warning.
  void Burst(int count, Vector3 origin);
  /// Continuous emission at origin while on, at the def's emission rate.
  void SetEmitting(bool on, Vector3 origin);
  /// Ages, moves and retires particles, then emits for this step; dt in seconds (negative is ignored).
  void Update(float dt);

  std::span<const Particle> Particles() const { return particles_; }
  bool HasLiveParticles() const { return !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }

 private:
  float Random01();
  float RandomRange(Vector2 range);
  Vector3 RandomDirection();
  void Spawn(Vector3 origin);

  ParticleEmitterDef def_;
  std::vector<Particle> particles_;
  uint64_t rng_;
  bool emitting_ = false;
  Vector3 origin_;
  float emitDebt_ = 0.0f;  ///< fractional particles owed to the next step
};

}  // namespace engine
