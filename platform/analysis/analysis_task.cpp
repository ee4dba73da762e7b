#include "platform/analysis/analysis_task.h"

#include <cassert>

#include "platform/analysis/analyzer.h"

namespace engine::analysis {

AnalysisTask::AnalysisTask(std::shared_ptr<const audio::AudioClip> clip, MainThreadQueue& queue,
                           DoneCallback onDone)
    : state_(std::make_shared<State>()) {
    assert(clip && "AnalysisTask needs a clip");
    worker_ = std::jthread([state = state_, clip = std::move(clip), &queue,
                            onDone = std::move(onDone)](std::stop_token stop) mutable {
        std::optional<AnalysisTracks> tracks = AnalyzeClip(*clip, [&](float fraction) {
            state->progress.store(fraction);
            return !stop.stop_requested() && !state->cancelled.load();
        });
        if (!tracks) return;
        // The check runs on the main thread, where Cancel() runs too, so a cancel that comes
        // after the post but before the drain still holds.
        queue.Post([state, tracks = std::move(*tracks), onDone = std::move(onDone)]() mutable {
            if (!state->cancelled.load()) onDone(std::move(tracks));
        });
    });
}

AnalysisTask::~AnalysisTask() {
    Cancel();
}

void AnalysisTask::Cancel() {
    state_->cancelled.store(true);
    worker_.request_stop();
}

}  // namespace engine::analysis
