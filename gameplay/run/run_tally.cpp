/*
 * Turns the scene's events into running counts: a bat extends the streak, a miss ends it, and note
 * 0 zeroes everything.
 */
#include "gameplay/run/run_tally.h"

#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"

#include <algorithm>

void RunTally::Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher) {
    driver.noteSpawned.Subscribe(*this, [this](int note, PaintDrop&) {
        if (note == 0) Restart();
    });
    paths.dropBatted.Subscribe(*this, [this](PaintDrop&) { Batted(); });
    catcher.missCounted.Subscribe(*this, [this] { Missed(); });
}

void RunTally::Batted() {
    ++hits;
    ++combo;
    bestCombo = std::max(bestCombo, combo);
}

void RunTally::Missed() {
    ++misses;
    // The streak is cleared before the event goes out, so a handler reading combo sees 0 and gets
    // the old length as its argument.
    const int broken = combo;
    combo = 0;
    if (broken > 0) comboBroken.Invoke(broken);
}

void RunTally::Restart() {
    hits = misses = combo = bestCombo = 0;
}
