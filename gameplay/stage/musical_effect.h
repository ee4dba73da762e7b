#pragma once
// Scene effects that answer the music visualiser's beats, and the listener that plays them.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <vector>

class MusicalEffect : public engine::Component {
  public:
    virtual void PlayEffect() {}
};

// A short punch of the object's scale.
class PlantsEffect : public MusicalEffect {
  public:
    void PlayEffect() override;
};

// A ring copied from a template under the object, removed 0.7 s later.
class GroundCircleEffect : public MusicalEffect {
  public:
    static constexpr float kLifetime = 0.7f;
    engine::Prefab circleEffect;
    void PlayEffect() override;
};

// Plays the effects on its object at each beat, at most once per 0.1 s of scaled time.
class MusicListener : public engine::Component {
  public:
    static constexpr float kCooldown = 0.1f;
    // The visualiser's beat event (`visualizeMusic`); set by the scene that holds both.
    engine::Event<>* visualizeMusic = nullptr;
    std::vector<engine::Ref<MusicalEffect>> effects;
    bool effectPlayed = false;

    void Awake() override;
    void Start() override;
    void PlayEffect();
};

// The trigger state of one band of the music visualiser: a band may trigger again 0.35 s after
// it did, and remembers its value of one frame ago.
class ParticlInfo : public engine::Component {
  public:
    static constexpr float kCooldown = 0.35f;
    bool cdOff = true;
    float lastSavedFreq = 0;

    void SaveAverageFreq(float freq);
    void SetupVis();
};
