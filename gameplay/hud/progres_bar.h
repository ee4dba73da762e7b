#pragma once
// The run's progress: score and hits for analytics, the completion (share of the timeline
// reached, by the index of the last spawned note) that decides the stars, the bar and its
// percentage, and the completion saved per painting at the end of every run. While a run is
// under way the bar shows the completion reached so far; the ending animates it from there to
// the run's figure.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <array>

class StarsAnimation;
class MusicManager;
class RhytmizationManager;

class ProgresBar : public engine::Component {
  public:
    static constexpr const char* kTweenTag = "kk";
    static constexpr float kAnimationTime = 4.0f;
    static constexpr int kPlusValue = 10;
    // The completion a run must pass for its first, second and third star. The game listener's
    // performance reads the same table but gives the first star at the threshold itself.
    static constexpr std::array<double, 3> kStarThresholds = {0.1, 0.3, 0.7};

    engine::Ref<engine::ui::Image> ImgHealtBar;
    engine::Ref<engine::ui::Image> ImgHealtBar2;
    engine::Ref<engine::ui::Text> TextHealt;
    int Max = 0;
    int mCurrentValue = 0;
    float mCurrentProcent = 0;
    float savedScore = 0;
    engine::Ref<StarsAnimation> starsAnimation;
    int testInt = 0;
    bool animateText = false;
    float progressFloat = 0;
    float saveProgrest = 0;
    int progress = 0;
    int Min = 0;
    int plusValue = kPlusValue;
    engine::Ref<MusicManager> musicManager;

    void Start() override;
    void Update() override;
    void AddValue();
    float GetSongComplitionPercentage();
    int GetStarsComplitionInfo();
    void StarAnimatioTriger();
    void AnimateValueProgress();
    void SetProgressToComplete();
    void SaveScore() { GetSongComplitionPercentage(); }
    void SetUpMaxProgres();
    void SetHealth() { SetUpMaxProgres(); }
    // A new run in the same scene (a restart) starts from nothing: score, hits and the bar.
    void ResetForRun();
    float CurrentPercent() const { return mCurrentProcent; }
    int CurrentValue() const { return mCurrentValue; }

    // Completion of a run whose last spawned note has index `lastNote` in a timeline of
    // `notes`: lastNote / (notes - 1); a single-note timeline is complete once its note spawned.
    static float Completion(int lastNote, int notes, bool anySpawned);
    static int StarsFor(float completion);

  private:
    void AnimateTo(int percent, float fill);
    void Show(int percent, float fill);

    engine::Ref<RhytmizationManager> driver_;  // found at the first completion asked for
};
