/*
 * Drives a ParticleEmitter by hand, with bursts or continuous emission followed by explicit time
 * steps, and reads the particles back. Most settings are narrowed to a single value so that the
 * outcome can be calculated. The seeded tests instead fix the random sequence itself, because
 * effects have to repeat exactly.
 */
#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(ParticleEmitter, SameSeedRepeatsExactlyAndAnotherSeedDiffers) {
  // Each call builds its own emitter, so nothing but the seed can make two runs differ.
  auto run = [](uint32_t seed) {
    ParticleEmitter e({.seed = seed});
    e.Burst(20, {1, 2, 3});
    for (int i = 0; i < 10; ++i) e.Update(1.0f / 60.0f);
    return std::vector<Particle>(e.Particles().begin(), e.Particles().end());
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 20u);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a[0].position, c[0].position);
}

// A particle draws its speed, then its direction, lifetime and size, on every compiler: the same
// seed makes the same burst in the desktop build (GCC) and the browser build (clang). With no
// spread the velocity points up, so its length tells which draw became the speed.
TEST(ParticleEmitter, EachParticleDrawsInTheSameOrderOnEveryCompiler) {
  ParticleEmitter e({.lifetime = {0.0f, 1.0f}, .speed = {0.0f, 1.0f}, .spreadDeg = 0.0f, .seed = 7});
  e.Burst(2, {});
  ASSERT_EQ(e.Particles().size(), 2u);
  const struct {
    float speed, lifetime;
  } expected[] = {{0.747357368f, 0.0464282036f}, {0.545422256f, 0.230854332f}};
  // The two values of a particle lie far apart, 0.747 against 0.046 for the first, so swapped
  // draws cannot pass. Adding, removing or reordering a draw changes these numbers.
  for (size_t i = 0; i < 2; ++i) {
    const Particle& p = e.Particles()[i];
    EXPECT_EQ(p.velocity, (Vector3{0.0f, expected[i].speed, 0.0f})) << "particle " << i;
    EXPECT_EQ(p.lifetime, expected[i].lifetime) << "particle " << i;
  }
}

TEST(ParticleEmitter, BurstBeyondTheCapIsDropped) {
  ParticleEmitter e({.maxParticles = 5});
  e.Burst(3, {});
  e.Burst(3, {});
  // The second burst asks for a sixth particle; five fit and the extra one is discarded, without
  // replacing an older one or growing the pool.
  EXPECT_EQ(e.Particles().size(), 5u);
}

TEST(ParticleEmitter, ParticlesRetireWhenTheirLifetimeEnds) {
  ParticleEmitter e({.lifetime = {0.5f, 1.0f}});
  e.Burst(50, {});
  // Still below the shortest lifetime of 0.5, so all 50 remain. The next step brings the age to
  // 1.01, beyond the longest lifetime of 1.
  e.Update(0.49f);
  EXPECT_EQ(e.Particles().size(), 50u);
  e.Update(0.52f);
  EXPECT_FALSE(e.HasLiveParticles());
}

TEST(ParticleEmitter, ColourAndSizeFollowTheirLife) {
  ParticleEmitter e({.lifetime = {2, 2},
                     .startSize = {1, 1},
                     .endSizeScale = 0.5f,
                     .startColor = {1, 0, 0, 1},
                     .endColor = {0, 0, 1, 0}});
  e.Burst(1, {});
  e.Update(1.0f);
  // One second into a life of two is the halfway point: red fades from 1 to 0.5, and size goes
  // from 1 towards 0.5, giving 0.75.
  const Particle& p = e.Particles()[0];
  EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(p.color.b, 0.5f, 1e-5f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(p.size, 0.75f, 1e-5f);
}

TEST(ParticleEmitter, ZeroSpreadShootsAlongTheDirectionAndGravityBendsIt) {
  ParticleEmitter e({.speed = {2, 2}, .direction = {1, 0, 0}, .spreadDeg = 0, .gravity = {0, -10, 0}, .drag = 0});
  e.Burst(4, {});
  for (const Particle& p : e.Particles()) {
    EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f);
  }
  // Gravity adds -10 * 0.1 = -1 to the vertical speed. With no drag the sideways speed stays 2,
  // which moves the particle 0.2.
  e.Update(0.1f);
  EXPECT_NEAR(e.Particles()[0].velocity.y, -1.0f, 1e-4f);
  EXPECT_NEAR(e.Particles()[0].position.x, 0.2f, 1e-4f);
}

TEST(ParticleEmitter, SpreadStaysInsideTheCone) {
  ParticleEmitter e({.maxParticles = 500, .direction = {0, 0, 1}, .spreadDeg = 30});
  e.Burst(500, {});
  // The extra 0.01 degree allows for float rounding at the edge of the cone.
  for (const Particle& p : e.Particles())
    EXPECT_LE(Vector3::Angle(p.velocity, {0, 0, 1}), 30.01f);
}

TEST(ParticleEmitter, ContinuousEmissionKeepsItsRateAcrossFrames) {
  // Particles live 10 seconds, far longer than the test, so the count shows emission alone. Each
  // step owes 45 / 60 = 0.75 of a particle.
  ParticleEmitter e({.maxParticles = 1000, .lifetime = {10, 10}, .emissionRate = 45});
  e.SetEmitting(true, {});
  for (int i = 0; i < 60; ++i) e.Update(1.0f / 60.0f);
  // 45 per second over one second of 60 steps: fractions carry over instead of being lost.
  EXPECT_NEAR(double(e.Particles().size()), 45.0, 1.0);
  e.SetEmitting(false, {});
  e.Update(0.5f);
  EXPECT_NEAR(double(e.Particles().size()), 45.0, 1.0);
}

TEST(ParticleEmitter, MisuseWarnsAndChangesNothing) {
  LogCapture log;
  ParticleEmitter e;
  e.Burst(-3, {});
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "negative"));
  e.Burst(2, {});
  // Neither a negative nor a NaN step may change the age; a NaN added once would stay in it for
  // good.
  e.Update(-1.0f);
  e.Update(NAN);
  EXPECT_EQ(e.Particles()[0].age, 0.0f);
}

}  // namespace
}  // namespace engine
