#pragma once
// Billboard particles simulated on the CPU in world space, once per frame in scaled time.
// A system with playOnAwake plays from its Start (so fields set right after AddComponent count).
// While playing it emits `rateOverTime` per second when emission is on, and each burst once
// when its time since Play() is reached. After `duration` a non-looping system stops
// emitting; its particles live out their lifetime. Random choices come from the system's own
// seeded generator, so runs repeat exactly.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/graphics/material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size;
    float age;       // seconds since emission
    float lifetime;  // seconds
};

struct ParticleBurst {
    float time = 0;  // seconds after Play()
    int count = 1;
};

class ParticleSystem : public Component {
  public:
    // Main module.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    // Shares by which a particle's start size and speed may fall short of the values above,
    // chosen per particle: 0 makes every particle alike, 0.6 gives 0.4..1 times the value.
    float startSizeRandomness = 0;
    float startSpeedRandomness = 0;
    Color startColor = Color::White();
    float gravityModifier = 0;  // multiples of 9.81 m/s² downwards
    int maxParticles = 1000;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape: directions within this many degrees of the object's up axis (180: all round).
    float spreadAngle = 25;
    // A finished system (stopped, no particles left) destroys its object: one-shot effects.
    bool destroyOnFinish = false;
    std::shared_ptr<Material> material;  // null: a plain unlit white disc

    void Play();
    // Stops emitting; particles alive keep going unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    void SetRandomSeed(uint64_t seed) { random_ = Random(seed); }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Start() override;
    void Update() override;

  private:
    void Simulate(float dt);
    void EmitScheduled(float dt);
    Vector3 RandomDirection();
    float Shortfall(float randomness);

    Random random_{1};
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float elapsed_ = 0;  // since Play()
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace engine
