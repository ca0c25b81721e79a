#include "engine/render/particle_emitter.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/quaternion.h"

namespace engine {

ParticleEmitter::ParticleEmitter(const ParticleEmitterDef& def) : def_(def), rng_(def.seed * 0x9E3779B97F4A7C15ull + 1) {
  if (def_.maxParticles < 0) {
    Log::Warn("ParticleEmitter: maxParticles {} is negative; using 0", def_.maxParticles);
    def_.maxParticles = 0;
  }
  def_.direction = def_.direction.Normalized();
  if (def_.direction == Vector3::Zero()) def_.direction = Vector3::Up();
  particles_.reserve(static_cast<size_t>(def_.maxParticles));
}

float ParticleEmitter::Random01() {
  // xorshift64*: small, fast and the same on every platform.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  return float((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / float(1 << 24);
}

float ParticleEmitter::RandomRange(Vector2 range) { return range.x + (range.y - range.x) * Random01(); }

Vector3 ParticleEmitter::RandomDirection() {
  // Uniform on the spherical cap of the spread angle about +Y, then turned onto the direction.
  float cosMax = std::cos(Mathf::Clamp(def_.spreadDeg, 0.0f, 180.0f) * Mathf::Deg2Rad);
  float cosT = 1.0f - Random01() * (1.0f - cosMax);
  float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
  float phi = Random01() * 2.0f * Mathf::PI;
  Vector3 local{sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
  return Quaternion::FromToRotation(Vector3::Up(), def_.direction) * local;
}

void ParticleEmitter::Spawn(Vector3 origin) {
  if (particles_.size() >= static_cast<size_t>(def_.maxParticles)) return;
  Particle p;
  p.position = origin;
  // One draw a statement: the operands of one expression run in an order the language leaves open
  // (GCC draws the right one first, clang the left), and runs must repeat on every compiler.
  const float speed = RandomRange(def_.speed);
  p.velocity = RandomDirection() * speed;
  p.lifetime = std::max(1e-3f, RandomRange(def_.lifetime));
  p.startSize = p.size = RandomRange(def_.startSize);
  p.color = def_.startColor;
  particles_.push_back(p);
}

void ParticleEmitter::Burst(int count, Vector3 origin) {
  if (count < 0) {
    Log::Warn("ParticleEmitter::Burst: count {} is negative; nothing emitted", count);
    return;
  }
  for (int i = 0; i < count; ++i) Spawn(origin);
}

void ParticleEmitter::SetEmitting(bool on, Vector3 origin) {
  emitting_ = on;
  origin_ = origin;
  if (!on) emitDebt_ = 0.0f;
}

void ParticleEmitter::Update(float dt) {
  if (!(dt > 0.0f)) return;
  const float keep = std::pow(Mathf::Clamp01(1.0f - def_.drag), dt);
  size_t live = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + def_.gravity * dt) * keep;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    p.size = p.startSize * Mathf::LerpUnclamped(1.0f, def_.endSizeScale, t);
    p.color = Color::LerpUnclamped(def_.startColor, def_.endColor, t);
    particles_[live++] = p;
  }
  particles_.resize(live);
  if (emitting_ && def_.emissionRate > 0.0f) {
    emitDebt_ += def_.emissionRate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= float(n);
    for (int i = 0; i < n; ++i) Spawn(origin_);
  }
}

}  // namespace engine
