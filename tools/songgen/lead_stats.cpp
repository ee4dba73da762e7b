/*
 * Measures how densely the batted notes fall. MeasureLead takes the notes chosen by BattedNotes,
 * converts their ticks to seconds, and derives an overall rate, the shortest gap and a rate per
 * section.
 */
#include "tools/songgen/lead_stats.h"

#include <algorithm>

namespace tools::songgen {

std::vector<Note> BattedNotes(const Composition& song) {
    const std::vector<Note>& all = song.lead.notes;
    if (song.style.fileName.find("Orbix") == std::string::npos) return all;
    std::vector<Note> odd;
    // Five notes yield those at indices 1 and 3.
    for (size_t i = 1; i < all.size(); i += 2)
        odd.push_back(all[i]);
    return odd;
}

LeadStats MeasureLead(const Composition& song) {
    std::vector<Note> notes = BattedNotes(song);
    LeadStats stats;
    stats.notes = static_cast<int>(notes.size());
    // One note spans no time, so the rates stay 0 and the section list stays empty.
    if (notes.size() < 2) return stats;
    double first = song.SecondsAt(notes.front().tick);
    double last = song.SecondsAt(notes.back().tick);
    // Counts gaps, not notes: five notes over two seconds make 2 per second.
    stats.notesPerSecond = (notes.size() - 1) / (last - first);
    // The full span is at least as long as any gap inside it, so it is a valid start for the
    // minimum.
    stats.shortestGapSeconds = last - first;
    for (size_t i = 1; i < notes.size(); ++i) {
        double gap = song.SecondsAt(notes[i].tick) - song.SecondsAt(notes[i - 1].tick);
        stats.shortestGapSeconds = std::min(stats.shortestGapSeconds, gap);
    }
    for (const Section& section : song.sections) {
        uint32_t from = static_cast<uint32_t>(section.firstBar) * song.TicksPerBar();
        uint32_t to = from + static_cast<uint32_t>(section.bars) * song.TicksPerBar();
        // The range is half open, so a note on a boundary belongs only to the later section.
        auto inside = std::count_if(notes.begin(), notes.end(),
                                    [&](const Note& n) { return n.tick >= from && n.tick < to; });
        stats.sections.push_back(
            {section.kind, inside / (song.SecondsAt(to) - song.SecondsAt(from))});
    }
    return stats;
}

}  // namespace tools::songgen
