#pragma once
// Analyses a clip on a worker thread. The tracks arrive on the main thread, through the queue's
// next drain, unless the task was cancelled or destroyed first. The clip is shared because the
// game keeps playing it while the analysis reads it.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/analysis/analysis_tracks.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/main_thread_queue.h"

namespace engine::analysis {

class AnalysisTask {
  public:
    using DoneCallback = std::function<void(AnalysisTracks)>;

    // `queue` must outlive the task and be drained on the main thread.
    AnalysisTask(std::shared_ptr<const audio::AudioClip> clip, MainThreadQueue& queue,
                 DoneCallback onDone);
    // Cancels and waits for the worker to stop.
    ~AnalysisTask();
    AnalysisTask(const AnalysisTask&) = delete;
    AnalysisTask& operator=(const AnalysisTask&) = delete;

    // Fraction done, 0–1; 1 once the tracks are ready (they are delivered at the next drain).
    float Progress() const { return state_->progress.load(); }
    // Main thread only. The worker stops at its next progress report and `onDone` never runs.
    void Cancel();

  private:
    // Shared with the worker and with the completion waiting in the queue.
    struct State {
        std::atomic<float> progress{0};
        std::atomic<bool> cancelled{false};
    };

    std::shared_ptr<State> state_;
    std::jthread worker_;
};

}  // namespace engine::analysis
