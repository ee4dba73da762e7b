/*
 * Writes the lead line as notes on a tick grid. ComposeLead derives a grid and a note density from
 * the tempo, and has a SectionWriter invent bars of motifs for each kind of section, kept so that
 * repeats reuse them. A random walk over scale steps, pulled to chord tones on the beats, supplies
 * the pitches. Motifs then become keys and ticks, pickups are added if the style asks for them,
 * and note lengths are set last because they depend on the neighbouring notes.
 */
#include "tools/songgen/melody.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "tools/songgen/music_theory.h"

namespace tools::songgen {
namespace {

constexpr int kLowestStep = 0;
constexpr int kHighestStep = 10;  // scale steps above the lead's tonic: an octave and a third
constexpr uint32_t kLongestNote = 2 * kTicksPerQuarter;
constexpr uint32_t kArticulationGap = 40;

// A melody note as the section's material holds it: position in the bar and scale step.
struct MotifNote {
    int gridStep;
    int scaleStep;
};
using BarMotif = std::vector<MotifNote>;

// Notes per second the lead aims at in each kind of section.
double TargetRate(SectionKind kind, bool pickupPairs) {
    double scale = pickupPairs ? 0.65 : 1.0;  // the tutorial bats only the main notes
    switch (kind) {
        case SectionKind::Intro:
            return 1.4 * scale;
        case SectionKind::Verse:
            return 1.6 * scale;
        case SectionKind::Chorus:
            return 2.3 * scale;
        case SectionKind::Bridge:
            return 1.5 * scale;
        case SectionKind::Outro:
            return 1.4 * scale;
    }
    return 1.0;
}

// The rhythm grid. Steps of 240 ticks give two per beat and eight in a four-beat bar; steps of 480
// give one and four.
struct Grid {
    uint32_t ticks;
    int stepsPerBar;
    int stepsPerBeat;
};

// Writes the motifs of one section. It works in grid and scale steps only, so the same bars can be
// placed anywhere in the song.
class SectionWriter {
  public:
    SectionWriter(const Grid& grid, double density, Rng& rng)
        : grid_(grid), density_(density), rng_(rng) {}

    // `chords` holds the chord of each bar; the melody is built in phrases of four bars.
    std::vector<BarMotif> Write(const std::vector<int>& chords) {
        std::vector<BarMotif> bars;
        std::vector<BarMotif> firstPhrase;
        for (size_t start = 0; start < chords.size(); start += 4) {
            size_t length = std::min<size_t>(4, chords.size() - start);
            // A phrase closes if it ends the section or is the second of a pair. In twelve bars
            // the phrase at 0 stays open, the one at 4 closes its pair and the one at 8 closes the
            // section.
            bool closing = start + length == chords.size() || (start / 4) % 2 == 1;
            std::vector<BarMotif> phrase;
            if (firstPhrase.empty()) {
                phrase = NewPhrase(chords, start, length, closing);
                // Kept for the rest of the section: later phrases open with its bars.
                firstPhrase = phrase;
            } else {
                phrase = AnswerPhrase(firstPhrase, chords, start, length, closing);
            }
            bars.insert(bars.end(), phrase.begin(), phrase.end());
        }
        return bars;
    }

  private:
    std::vector<int> Rhythm() {
        std::vector<int> onsets;
        for (int step = 0; step < grid_.stepsPerBar; ++step) {
            bool onBeat = step % grid_.stepsPerBeat == 0;
            // The first step of the bar is favoured and steps off the beat are held back: a
            // density of 0.5 becomes 0.8 on the bar, 0.6 on other beats and 0.3 between them.
            double p = density_ + (step == 0 ? 0.3 : onBeat ? 0.1 : -0.2);
            if (rng_.Chance(p)) onsets.push_back(step);
        }
        // A bar must hold at least one onset, because EndPhrase and AnswerPhrase read its last
        // note.
        if (onsets.empty()) onsets.push_back(0);
        return onsets;
    }

    // A phrase ending: the first onsets of the bar, then a held note.
    std::vector<int> Cadence(const std::vector<int>& rhythm) {
        std::vector<int> onsets;
        for (int step : rhythm) {
            // Keeps the first half of the bar, steps 0 to 3 of eight, which leaves room for the
            // last note to ring.
            if (step < grid_.stepsPerBar / 2) onsets.push_back(step);
        }
        if (onsets.empty()) onsets.push_back(0);
        return onsets;
    }

    int NextStep(int current, int chord, bool onBeat) {
        // Repeated entries make a move more likely, so single steps dominate and leaps of four are
        // rare.
        static const std::vector<int> kMoves{-2, -1, -1, -1, 0, 1, 1, 1, 2, 2, -3, 3, 4, -4};
        int move = rng_.Pick(kMoves);
        // Bounces off the edge of the range: from 9 a move of 3 would reach 12, so it turns into
        // -3 and lands on 6.
        if (current + move > kHighestStep || current + move < kLowestStep) move = -move;
        int next = std::clamp(current + move, kLowestStep, kHighestStep);
        if (onBeat && !IsChordTone(next, chord)) {
            // On a beat, a note outside the chord shifts up one step if that is a chord tone,
            // otherwise down one. From step 0 the downward shift would give -1, which is why the
            // result is clamped again.
            next += (next < kHighestStep && IsChordTone(next + 1, chord)) ? 1 : -1;
        }
        return std::clamp(next, kLowestStep, kHighestStep);
    }

    // The chord tone nearest to `current`: the tonic on a closing phrase, else the fifth or third.
    int Resolve(int current, int chord, bool closing) {
        int best = current;
        int bestDistance = 99;
        for (int step = kLowestStep; step <= kHighestStep; ++step) {
            // A closing phrase takes step 0 or 7 whatever the chord is, so 5 goes to 7 and 2 goes
            // to 0. An open one takes a chord tone that is not the scale's tonic, so it does not
            // sound finished.
            bool fits = closing ? (step % 7 == 0) : (IsChordTone(step, chord) && step % 7 != 0);
            // The strict comparison keeps the lower step when two are equally near.
            if (fits && std::abs(step - current) < bestDistance) {
                best = step;
                bestDistance = std::abs(step - current);
            }
        }
        return best;
    }

    // `current` is passed by reference so that the walk goes on from bar to bar without a jump.
    BarMotif Pitches(const std::vector<int>& rhythm, int chord, int& current) {
        BarMotif bar;
        for (int step : rhythm) {
            current = NextStep(current, chord, step % grid_.stepsPerBeat == 0);
            bar.push_back({step, current});
        }
        return bar;
    }

    // Replaces the pitch of the phrase's last note after the walk is done. `lastBar` indexes the
    // section's chords, not the phrase.
    void EndPhrase(std::vector<BarMotif>& phrase, const std::vector<int>& chords, size_t lastBar,
                   bool closing) {
        BarMotif& last = phrase.back();
        last.back().scaleStep = Resolve(last.back().scaleStep, chords[lastBar], closing);
    }

    std::vector<BarMotif> NewPhrase(const std::vector<int>& chords, size_t start, size_t length,
                                    bool closing) {
        std::vector<int> a = Rhythm();
        std::vector<int> b = Rhythm();
        // Bars one and three share a rhythm, and the last is its shortened form.
        std::vector<std::vector<int>> rhythms{a, b, a, Cadence(a)};
        int current = 4;
        std::vector<BarMotif> phrase;
        for (size_t i = 0; i < length; ++i) {
            // The final bar takes the cadence however short the phrase is: two bars use `a` and
            // then its cadence.
            const std::vector<int>& rhythm = (i + 1 == length) ? rhythms[3] : rhythms[i];
            phrase.push_back(Pitches(rhythm, chords[start + i], current));
        }
        EndPhrase(phrase, chords, start + length - 1, closing);
        return phrase;
    }

    // Opens like the first phrase, then answers it with new bars and its own ending.
    std::vector<BarMotif> AnswerPhrase(const std::vector<BarMotif>& first,
                                       const std::vector<int>& chords, size_t start, size_t length,
                                       bool closing) {
        std::vector<BarMotif> phrase;
        int current = 4;
        for (size_t i = 0; i < length; ++i) {
            if (i < 2 && i < first.size()) {
                // This is a copy, so if the phrase ends here EndPhrase alters the answer and not
                // the first phrase.
                phrase.push_back(first[i]);
                // New bars carry on from the last pitch of the borrowed one.
                current = first[i].back().scaleStep;
                continue;
            }
            std::vector<int> rhythm = Rhythm();
            if (i + 1 == length) rhythm = Cadence(rhythm);
            phrase.push_back(Pitches(rhythm, chords[start + i], current));
        }
        EndPhrase(phrase, chords, start + length - 1, closing);
        return phrase;
    }

    Grid grid_;
    double density_;
    Rng& rng_;
};

// Accents the start of the bar at 116, other beats at 110 and steps between beats at 104. On a
// grid of one step per beat the last case does not occur.
int Velocity(int gridStep, const Grid& grid, Rng& rng) {
    int base = gridStep == 0 ? 116 : (gridStep % grid.stepsPerBeat == 0 ? 110 : 104);
    return base + rng.Between(-3, 3);
}

// Lengths run to the next onset (legato with a short gap), held at most two beats.
void SetLengths(std::vector<Note>& notes, uint32_t songEnd) {
    for (size_t i = 0; i < notes.size(); ++i) {
        // The notes must be in tick order, as the unsigned difference below would wrap otherwise.
        // The last note runs to the end of the song's bars.
        uint32_t next = (i + 1 < notes.size()) ? notes[i + 1].tick : songEnd;
        uint32_t room = next - notes[i].tick;
        // Onsets 240 ticks apart give a length of 200, and a gap of 1920 is capped at 960. A gap
        // of 40 or less is used whole, so the length does not drop to zero.
        notes[i].length =
            std::min(kLongestNote, room > kArticulationGap ? room - kArticulationGap : room);
    }
}

// Before every batted note of a tutorial song, a softer neighbour note half a grid step early.
std::vector<Note> WithPickups(const std::vector<Note>& mains, const SongStyle& style,
                              uint32_t pickupOffset) {
    std::vector<Note> out;
    for (const Note& main : mains) {
        // Notes carry only a key here, so the scale step is found again by trying them upwards;
        // with no match the search stops at the highest step.
        int step = kLowestStep;
        while (step < kHighestStep && ScaleKey(style.leadTonic, style.mode, step) != main.key)
            ++step;
        int below = ScaleKey(style.leadTonic, style.mode, step - 1);
        // The subtraction cannot wrap because ComposeLead places no notes in bar 0. The length of
        // 0 is filled in by SetLengths. Pickups take the even indices and main notes the odd ones,
        // the half that BattedNotes keeps.
        out.push_back({main.tick - pickupOffset, 0, below, 96});
        out.push_back(main);
    }
    return out;
}

}  // namespace

// Doubles the step above 120 BPM so that fast songs do not crowd the lead: 120 BPM has four steps
// per second, 140 BPM about 2.3.
uint32_t LeadGridTicks(int beatsPerMinute) {
    return beatsPerMinute <= 120 ? kTicksPerQuarter / 2 : kTicksPerQuarter;
}

std::vector<Note> ComposeLead(const SongStyle& style, const std::vector<Section>& sections,
                              const std::vector<int>& chordsPerBar, Rng& rng) {
    uint32_t gridTicks = style.pickupPairs ? kTicksPerQuarter : LeadGridTicks(style.beatsPerMinute);
    uint32_t ticksPerBar = static_cast<uint32_t>(style.beatsPerBar * kTicksPerQuarter);
    Grid grid{gridTicks, static_cast<int>(ticksPerBar / gridTicks),
              static_cast<int>(kTicksPerQuarter / gridTicks)};
    double stepsPerSecond = style.beatsPerMinute / 60.0 * kTicksPerQuarter / gridTicks;

    std::map<SectionKind, std::vector<BarMotif>> material;
    std::vector<Note> notes;
    for (const Section& section : sections) {
        std::vector<int> chords(chordsPerBar.begin() + section.firstBar,
                                chordsPerBar.begin() + section.firstBar + section.bars);
        std::vector<BarMotif>& bars = material[section.kind];
        // True on first use of a kind, when its entry is empty, and again if a later section of
        // that kind is longer than the stored bars; then the material is written anew.
        if (bars.size() < chords.size()) {
            // Divides the wanted notes per second by the steps per second. A verse at 90 BPM has 3
            // steps per second, so 1.6 / 3 gives about 0.53. The clamp keeps extreme tempos from
            // emptying or filling the bar.
            double density = std::clamp(
                TargetRate(section.kind, style.pickupPairs) / stepsPerSecond, 0.15, 0.95);
            // Forked by kind, so the writer's draws are separate from the velocity draws made on
            // `rng` below.
            Rng sectionRng = rng.Fork(static_cast<uint64_t>(section.kind) + 1);
            bars = SectionWriter(grid, density, sectionRng).Write(chords);
        }
        for (int bar = 0; bar < section.bars; ++bar) {
            int songBar = section.firstBar + bar;
            if (songBar == 0) continue;  // one bar of accompaniment before the first drop
            for (const MotifNote& motif : bars[static_cast<size_t>(bar)]) {
                uint32_t tick = static_cast<uint32_t>(songBar) * ticksPerBar +
                                static_cast<uint32_t>(motif.gridStep) * gridTicks;
                int key = ScaleKey(style.leadTonic, style.mode, motif.scaleStep);
                // Repeated sections share pitches and rhythm, but the velocity is drawn afresh.
                // The length stays 0 until SetLengths.
                notes.push_back({tick, 0, key, Velocity(motif.gridStep, grid, rng)});
            }
        }
    }
    // Must come before SetLengths, so that a main note stops ahead of the next pickup. The pickup
    // grid is 480 ticks, which puts the pickups 240 early.
    if (style.pickupPairs) notes = WithPickups(notes, style, gridTicks / 2);
    uint32_t songEnd = static_cast<uint32_t>(chordsPerBar.size()) * ticksPerBar;
    SetLengths(notes, songEnd);
    return notes;
}

}  // namespace tools::songgen
