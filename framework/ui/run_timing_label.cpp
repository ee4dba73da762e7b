/*
 * Writes the run timing's summary to the label once at start, or empties the label when no
 * RunTiming is found.
 */
#include "framework/ui/run_timing_label.h"

#include "gameplay/run/run_timing.h"
#include "platform/engine/engine.h"

void RunTimingLabel::Start() {
    if (!label) return;
    const RunTiming* timing = engine().FindObjectOfType<RunTiming>(true);
    label->text = timing != nullptr ? timing->Summary() : std::string();
}
