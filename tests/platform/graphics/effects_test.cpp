/*
 * Checks particle emission, blob shadows, trails, gradients and per-renderer materials. The
 * particle, trail and renderer tests put components on objects in an Engine, set their public
 * fields, run some time where it matters and read the state back. The shadow and gradient tests
 * need no engine, as those results depend only on the fields and the argument.
 */
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/trail_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class ParticleTest : public testing::Test {
  protected:
    // Builds a one-second system that does not loop and whose sole source is a burst of 30 at time
    // 0. Turning emissionEnabled off stops the steady rate but not bursts. Tests adjust the fields
    // before the first step, since the burst goes off then; every call makes a separate system on
    // its own object.
    ParticleSystem& OneShot() {
        auto& system = engine.CreateGameObject("burst").AddComponent<ParticleSystem>();
        system.loop = false;
        system.duration = 1;
        system.emissionEnabled = false;
        system.startLifetime = 0.5f;
        system.bursts = {{0, 30}};
        return system;
    }
    Engine engine;
};

TEST_F(ParticleTest, BurstEmitsItsCountOnceAndParticlesDieAfterTheirLifetime) {
    ParticleSystem& system = OneShot();
    engine.Step();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 30);
    engine.RunFor(0.4);
    EXPECT_EQ(system.particleCount(), 30) << "no second burst within the cycle";
    // 0.4 + 0.2 s passes the lifetime of 0.5 s but not the duration of 1 s.
    engine.RunFor(0.2);
    EXPECT_EQ(system.particleCount(), 0);
    engine.RunFor(0.6);  // past duration: finished
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, LoopingBurstRepeatsEveryCycle) {
    ParticleSystem& system = OneShot();
    system.loop = true;
    system.startLifetime = 10;
    // Bursts come at about 0, 1 and 2 s, and a lifetime of 10 s keeps all of them alive: 3 x 30 =
    // 90.
    engine.RunFor(2.5);
    EXPECT_EQ(system.particleCount(), 90);
}

TEST_F(ParticleTest, RateEmitsPerSecondWhileEmissionIsOn) {
    auto& system = engine.CreateGameObject("trail sparks").AddComponent<ParticleSystem>();
    system.rateOverTime = 20;
    system.startLifetime = 10;
    system.emissionEnabled = false;
    engine.RunFor(1);
    EXPECT_EQ(system.particleCount(), 0);
    system.emissionEnabled = true;
    // The second spent with emission off must not be made up for, or the count would be near 40
    // instead of 20. The tolerance of one allows for where the frames fall.
    engine.RunFor(1);
    EXPECT_NEAR(system.particleCount(), 20, 1);
}

TEST_F(ParticleTest, StartValuesAndGravityShapeEachParticle) {
    ParticleSystem& system = OneShot();
    system.startColor = {1, 0, 0, 1};
    system.startSize = 0.2f;
    // With no start speed, gravity is the only thing that can change the height.
    system.startSpeed = 0;
    system.gravityModifier = 1;
    system.transform().SetPosition({0, 5, 0});
    engine.Step();
    engine.RunFor(0.2);
    ASSERT_GT(system.particleCount(), 0);
    const Particle& p = system.particles().front();
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(p.size, 0.2f);
    EXPECT_LT(p.position.y, 5) << "gravity pulls it down";
}

TEST_F(ParticleTest, RandomnessSpreadsStartSizesAndSpeedsBelowTheirValues) {
    ParticleSystem& system = OneShot();
    system.startSize = 0.5f;
    system.startSpeed = 4;
    system.startSizeRandomness = 0.6f;
    system.startSpeedRandomness = 0.5f;
    engine.Step();
    ASSERT_EQ(system.particleCount(), 30);
    // Each starting value lies outside the possible range, so the first particle replaces it.
    float smallest = 1, largest = 0, slowest = 10, fastest = 0;
    for (const Particle& p : system.particles()) {
        smallest = std::min(smallest, p.size);
        largest = std::max(largest, p.size);
        slowest = std::min(slowest, glm::length(p.velocity));
        fastest = std::max(fastest, glm::length(p.velocity));
    }
    // A randomness r spreads a value from value x (1 - r) up to the value itself: sizes from 0.5 x
    // 0.4 = 0.2 to 0.5, speeds from 4 x 0.5 = 2 to 4.
    EXPECT_GE(smallest, 0.2f);
    EXPECT_LE(largest, 0.5f);
    EXPECT_GT(largest - smallest, 0.1f) << "sizes differ";
    EXPECT_GE(slowest, 1.9f);  // a frame of flight has passed; speeds are 2..4
    EXPECT_LE(fastest, 4.01f);
    EXPECT_GT(fastest - slowest, 0.5f) << "speeds differ";
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    ParticleSystem& a = OneShot();
    ParticleSystem& b = OneShot();
    // Seeds are set before the first step, because the burst draws its random numbers when it is
    // emitted.
    a.SetRandomSeed(7);
    b.SetRandomSeed(7);
    engine.RunFor(0.1);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
}

TEST_F(ParticleTest, StopAndClearEndTheSystem) {
    ParticleSystem& system = OneShot();
    engine.Step();
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 30) << "stopping lets particles live out";
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    // Emit works on a stopped system, apart from its bursts and rate.
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleTest, FinishedOneShotDestroysItsObjectWhenAsked) {
    ParticleSystem& system = OneShot();
    system.destroyOnFinish = true;
    // The object takes `system` with it when it is destroyed, so the test asks the Ref and does
    // not touch the component again.
    Ref<GameObject> object(system.gameObject());
    engine.RunFor(0.4);
    EXPECT_TRUE(object);
    engine.RunFor(1.0);
    EXPECT_FALSE(object);
}

TEST(BlobShadow, LiesOnTheGroundAndFadesAndWidensAsItsObjectRises) {
    BlobShadow shadow;
    shadow.size = {1, 2};
    shadow.opacity = 0.5f;
    shadow.groundHeight = 1;
    shadow.fadeHeight = 4;
    struct Case {
        float y;
        float opacity, width;
    };
    // Opacity falls in a straight line to 0 at fadeHeight above the ground, while the width grows
    // by up to 0.6 of the size and then stays. At y = 3 the object is 2 of 4 units up: opacity 0.5
    // x 0.5 = 0.25, width 1 + 0.6 x 0.5 = 1.3.
    const Case cases[] = {
        {1, 0.5f, 1},      // on the ground
        {3, 0.25f, 1.3f},  // half way to the fade
        {5, 0, 1.6f},      // at the fade height
        {9, 0, 1.6f},      // above it
        {0.5f, 0, 1},      // below the ground: nothing to cast on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const auto footprint = shadow.FootprintAt({2, c.y, -3});
        // The shadow keeps the object's x and z but lies at groundHeight, whatever the object's
        // own height.
        EXPECT_EQ(footprint.centre, (Vector3{2, 1, -3}));
        EXPECT_NEAR(footprint.opacity, c.opacity, 1e-5f);
        EXPECT_NEAR(footprint.size.x, c.width, 1e-5f);
        EXPECT_NEAR(footprint.size.y, 2 * c.width, 1e-5f);
    }
}

TEST(TrailRenderer, RecordsPointsOnlyWhileEmittingAndDropsOldOnes) {
    Engine engine;
    auto& trail = engine.CreateGameObject("drop").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        // Each move of 0.2 exceeds the minimum distance of 0.1, so every frame adds a point, the
        // last at 10 x 0.2 = 2.
        trail.transform().Translate({0.2f, 0, 0});
        engine.Step();
    }
    EXPECT_EQ(trail.points().size(), 10u);
    EXPECT_FLOAT_EQ(trail.points().back().position.x, 2.0f);

    trail.emitting = false;
    trail.transform().Translate({0.2f, 0, 0});
    engine.Step();
    EXPECT_EQ(trail.points().size(), 10u) << "not emitting: nothing new";
    // Points go on ageing while the trail is not emitting.
    engine.RunFor(0.6);
    EXPECT_TRUE(trail.points().empty()) << "points older than `time` fall off";

    trail.emitting = true;
    engine.Step();
    trail.transform().Translate({0.05f, 0, 0});
    engine.Step();
    EXPECT_EQ(trail.points().size(), 1u) << "closer than minVertexDistance: no new point";
    trail.Clear();
    EXPECT_TRUE(trail.points().empty());
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient gradient;
    gradient.SetKeys({{{1, 0, 0, 1}, 0}, {{1, 0, 0, 1}, 1}}, {{1.0f, 0}, {0.25f, 1}});
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(gradient.Evaluate(1).a, 0.25f);
    // Half way between the alpha keys 1 and 0.25 lies 0.625. The colour keys' own alpha of 1 plays
    // no part, and beyond the last key its value holds.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.5f).a, 0.625f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2).a, 0.25f);
}

TEST(Renderer, MaterialGivesThisRendererItsOwnCopy) {
    Engine engine;
    auto shared = std::make_shared<Material>();
    auto& first = engine.CreateGameObject("a").AddComponent<MeshRenderer>();
    auto& second = engine.CreateGameObject("b").AddComponent<MeshRenderer>();
    first.sharedMaterial = second.sharedMaterial = shared;

    // The first call copies the shared material and puts the copy in this renderer's
    // sharedMaterial; later calls return that same copy.
    first.material().SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(first.material().GetColor("_Color"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(second.sharedMaterial->color(), Color::White()) << "the sibling keeps the shared one";
    EXPECT_EQ(&first.material(), first.sharedMaterial.get()) << "one copy, made once";

    first.SetEnabled(false);
    EXPECT_FALSE(first.isVisible());
    second.gameObject().SetActive(false);
    EXPECT_FALSE(second.isVisible());
}

}  // namespace
}  // namespace engine
