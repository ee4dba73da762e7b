/*
 * Advances particles and decides when new ones appear. Each Update moves the existing particles
 * first and then emits, so a new particle spends its first frame at the origin with age 0. Bursts
 * and the steady rate both end in Emit, which draws from the system's own generator; changing the
 * order or number of draws changes every later particle of a seeded run.
 */
#include "platform/graphics/particle_system.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

// Restarts the schedule but keeps particles that are still alive.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        const Vector3 direction = RandomDirection();
        const float speed = startSpeed * (1 - Shortfall(startSpeedRandomness));
        const float size = startSize * (1 - Shortfall(startSizeRandomness));
        particles_.push_back({origin, direction * speed, startColor, size, 0, startLifetime});
    }
}

void ParticleSystem::Update() {
    // Remembered so that destroyOnFinish acts only in the Update that ends the system. One that
    // has not played yet is also not alive, and must keep its object.
    const bool wasAlive = IsAlive();
    const float dt = Component::time().deltaTime;
    Simulate(dt);
    if (emitting_) EmitScheduled(dt);
    if (!IsAlive()) {
        playing_ = false;
        if (wasAlive && destroyOnFinish) engine().Destroy(gameObject());
    }
}

void ParticleSystem::Simulate(float dt) {
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    const Vector3 fall{0, -kGravity * gravityModifier * dt, 0};
    for (Particle& p : particles_) {
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::EmitScheduled(float dt) {
    // Bursts due in [from, to) of this cycle; a loop wraps into the next cycle.
    float from = elapsed_;
    float to = elapsed_ + dt;
    // With duration 5, elapsed 4.9 and dt 0.3, the first pass covers [4.9, 5) and the second [0,
    // 0.2). The half-open ranges keep a burst on a frame boundary from firing twice. A dt longer
    // than the duration takes several passes.
    while (true) {
        const float cycleEnd = std::min(to, duration);
        for (const ParticleBurst& burst : bursts) {
            if (burst.time >= from && burst.time < cycleEnd) Emit(burst.count);
        }
        // A duration of zero or less must leave here, since subtracting it would never bring the
        // loop to an end.
        if (to < duration || duration <= 0) break;
        if (!loop) {
            emitting_ = false;
            break;
        }
        from = 0;
        to -= duration;
    }
    elapsed_ = to;
    if (!emissionEnabled) return;
    // Carries the fraction between frames: at 10 per second and dt 0.016 each frame adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += rateOverTime * dt;
    const auto due = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
}

float ParticleSystem::Shortfall(float randomness) {
    // No draw when nothing varies, so systems without randomness keep their sequences.
    return randomness > 0 ? random_.NextRange(0.0f, randomness) : 0.0f;
}

Vector3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap within spreadAngle of up, then into the object's frame.
    const float cosSpread = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // The cosine is drawn, not the angle, because the area of a band on a sphere is proportional
    // to its height. Drawing the angle would crowd particles around the axis.
    const float cosTheta = random_.NextRange(cosSpread, 1.0f);
    // The max keeps rounding from handing sqrt a slightly negative number.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = random_.NextRange(0.0f, 2 * Mathf::PI);
    const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    return transform().rotation() * local;
}

}  // namespace engine
