/*
 * Turns a chord per bar into timed notes for a pad, a bass, a comping instrument and drums.
 * ComposeAccompaniment walks the sections, describes each bar in a BarContext and hands it to one
 * Band, which gathers notes over the whole song. The section's kind sets an intensity that decides
 * which layers play, and the style's groove picks the rhythm of the bass, comp and drums. The
 * pitched layers draw on the same triad in different registers. Notes share one random generator,
 * so the order of the calls is part of the result.
 */
#include "tools/songgen/accompaniment.h"

#include <array>
#include <cmath>

#include "tools/songgen/midi_file.h"
#include "tools/songgen/music_theory.h"

namespace tools::songgen {
namespace {

// A beat is a quarter note of 480 ticks whatever the metre, which makes the half beat 240 and the
// quarter beat 120.
constexpr uint32_t kBeat = kTicksPerQuarter;
constexpr uint32_t kHalfBeat = kTicksPerQuarter / 2;
constexpr uint32_t kQuarterBeat = kTicksPerQuarter / 4;

// General MIDI percussion keys.
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClap = 39,
    kLowTom = 45,
    kClosedHat = 42,
    kOpenHat = 46,
    kCrash = 49,
    kRide = 51,
    kTambourine = 54,
    kShaker = 70,
    kLowFloorTom = 41
};

// How full the band plays: 1 sparse (intro, bridge, outro), 2 verse, 3 chorus.
int IntensityOf(SectionKind kind) {
    switch (kind) {
        case SectionKind::Chorus:
            return 3;
        case SectionKind::Verse:
            return 2;
        case SectionKind::Intro:
        case SectionKind::Bridge:
        case SectionKind::Outro:
            return 1;
    }
    return 1;
}

// What the layers know of the bar they play. `start` is an absolute tick, while the offsets in the
// patterns count from it. `chord` is a 0-based scale degree. ComposeAccompaniment fills the fields
// by position, so their order matters.
struct BarContext {
    uint32_t start;
    uint32_t length;
    int chord;
    int intensity;
    SectionKind kind;
    bool firstOfSection;
    bool lastOfSection;
    bool lastOfSong;
};

// Holds the four growing parts between bars. It keeps references to the style and the generator,
// so both must outlive it.
class Band {
  public:
    Band(const SongStyle& style, Rng& rng) : style_(style), rng_(rng) {
        // The values are instrument, channel, volume, reverb and notes. Channel 0 is left free
        // because Compose gives it to the lead.
        pad_ = {style.pad, 1, Volume(72), 70, {}};
        bass_ = {style.bass, 2, Volume(96), 30, {}};
        comp_ = {style.comp, 3, Volume(78), 45, {}};
        // The program number 0 is a filler: PartTrack sends no program change on the drum channel.
        drums_ = {{"Drums", 0}, midi::kDrumChannel, Volume(84), 30, {}};
    }

    // Verse and chorus get all four layers. Of the sparse sections, the intro has pad and drums,
    // the bridge adds the comp and the outro adds the bass. The song's last bar replaces the whole
    // pattern with FinalChord.
    void PlayBar(const BarContext& bar) {
        if (bar.lastOfSong) return FinalChord(bar);
        Pad(bar);
        if (bar.intensity >= 2 || bar.kind == SectionKind::Outro) Bass(bar);
        if (bar.intensity >= 2 || bar.kind == SectionKind::Bridge) Comp(bar);
        Drums(bar);
    }

    // The order here becomes the order of the accompaniment tracks in the encoded file.
    std::vector<Part> Parts() const { return {pad_, bass_, comp_, drums_}; }

  private:
    // Rounds to the nearest step instead of truncating: a base of 72 at a scale of 0.9 is 64.8 and
    // becomes 65.
    int Volume(int base) const {
        return static_cast<int>(std::lround(base * style_.bandVolumeScale));
    }
    // Every note takes one draw for its velocity, so adding or removing a note shifts the
    // variation of the notes played after it.
    void Add(Part& part, uint32_t at, uint32_t length, int key, int velocity) {
        part.notes.push_back({at, length, key, velocity + rng_.Between(-3, 3)});
    }
    // Drops a hit that starts at or past the end of the bar, which lets patterns written for four
    // beats run in shorter bars. With three beats the bar is 1440 ticks, so a hit on 3 * kBeat is
    // left out and takes no random draw.
    void Hit(const BarContext& bar, uint32_t offset, int drum, int velocity) {
        if (offset < bar.length) Add(drums_, bar.start + offset, kHalfBeat / 2, drum, velocity);
    }
    // Callers keep the layers apart through `low`, from tonic - 24 for the bass up to tonic - 7
    // for the pad. Bass relies on the root being at index 0 and the fifth at index 2.
    std::array<int, 3> ChordAt(int low, int chord) const {
        return Triad(style_.tonic, style_.mode, chord, low);
    }

    // Holds the triad for the bar but lets go 20 ticks early, so a key shared with the next chord
    // is released before it is struck again. Velocity is 40, 46 or 52 by intensity, before the
    // variation.
    void Pad(const BarContext& bar) {
        for (int key : ChordAt(style_.tonic - 7, bar.chord)) {
            Add(pad_, bar.start, bar.length - 20, key, 34 + 6 * bar.intensity);
        }
    }

    void Bass(const BarContext& bar) {
        auto chord = ChordAt(style_.tonic - 24, bar.chord);
        int root = chord[0];
        int fifth = chord[2];
        int v = 62 + 4 * bar.intensity;
        // Offsets count from the start of the bar, and a note starting at or past its end is
        // skipped. Only the start is tested; the length is used as given.
        auto note = [&](uint32_t at, uint32_t length, int key) {
            if (at < bar.length) Add(bass_, bar.start + at, length, key, v);
        };
        switch (style_.groove) {
            case Groove::Ballad:
            case Groove::Lullaby:
                // Two half-bar notes in a four-beat bar; only the chorus moves to the fifth for
                // the second.
                note(0, 2 * kBeat - 30, root);
                note(2 * kBeat, 2 * kBeat - 30, bar.intensity == 3 ? fifth : root);
                break;
            case Groove::Pop:
                // In ticks the notes start at 0, 720, 960 and 1440: long, short, then two even
                // beats.
                note(0, kBeat + kHalfBeat - 20, root);
                note(kBeat + kHalfBeat, kHalfBeat - 20, root);
                note(2 * kBeat, kBeat - 20, root);
                note(3 * kBeat, kBeat - 20, fifth);
                break;
            case Groove::Electro:
                // Half beats alternate between the root and its octave: 0 plays the root, 240 the
                // octave, 480 the root again.
                for (uint32_t at = 0; at < bar.length; at += kHalfBeat)
                    note(at, kHalfBeat - 40, (at / kHalfBeat) % 2 ? root + 12 : root);
                break;
            case Groove::Waltz:
                note(0, kBeat * 2 - 20, root);
                note(2 * kBeat, kBeat - 20, fifth);
                break;
            case Groove::Calypso:
                note(0, kBeat + kHalfBeat - 20, root);
                note(kBeat + kHalfBeat, kHalfBeat - 20, fifth);
                note(2 * kBeat, kBeat - 20, root);
                // Starts at 1680, half a beat after the fourth beat, which itself stays empty.
                note(3 * kBeat + kHalfBeat, kHalfBeat - 20, fifth);
                break;
            case Groove::Taiko:
                note(0, 2 * kBeat - 30, root);
                note(2 * kBeat, kBeat - 30, root);
                note(3 * kBeat, kBeat - 30, fifth - 12);
                break;
            case Groove::Funk:
                // The starts are 0, 360, 720, 1080, 1440 and 1800 ticks, an even 360 apart, so the
                // line moves on and off the beat. The last note ends at 1920, exactly the end of a
                // four-beat bar.
                note(0, kHalfBeat - 20, root);
                note(kBeat - kQuarterBeat, kQuarterBeat, root + 12);
                note(kBeat + kHalfBeat, kHalfBeat - 20, root);
                note(2 * kBeat + kQuarterBeat, kHalfBeat, fifth);
                note(3 * kBeat, kHalfBeat - 20, root);
                note(3 * kBeat + kHalfBeat + kQuarterBeat, kQuarterBeat, root + 12);
                break;
        }
    }

    // Plays the triad up and back as single notes and lifts every second group of four by an
    // octave. Half-beat steps in a four-beat bar give eight notes, the last four of them raised;
    // whole-beat steps give four, so the octave is not reached.
    void Arpeggio(const BarContext& bar, uint32_t step, int velocity) {
        auto chord = ChordAt(style_.tonic - 12, bar.chord);
        const std::array<int, 4> order{chord[0], chord[1], chord[2], chord[1]};
        int index = 0;
        for (uint32_t at = 0; at < bar.length; at += step, ++index) {
            int key = order[static_cast<size_t>(index % 4)] + ((index / 4) % 2 ? 12 : 0);
            Add(comp_, bar.start + at, step - 30, key, velocity);
        }
    }

    // Strikes the triad as a block. The early return keeps late offsets out of short bars, as Hit
    // does for the drums.
    void Stab(const BarContext& bar, uint32_t at, uint32_t length, int velocity) {
        if (at >= bar.length) return;
        for (int key : ChordAt(style_.tonic - 8, bar.chord))
            Add(comp_, bar.start + at, length, key, velocity);
    }

    void Comp(const BarContext& bar) {
        int v = 40 + 5 * bar.intensity;
        switch (style_.groove) {
            case Groove::Ballad:
            case Groove::Lullaby:
            case Groove::Pop:
                // Above 120 BPM the steps widen to whole beats, at the same threshold where
                // LeadGridTicks coarsens the lead.
                Arpeggio(bar, style_.beatsPerMinute <= 120 ? kHalfBeat : kBeat, v);
                break;
            case Groove::Waltz:
                Stab(bar, kBeat, kBeat - 60, v);
                Stab(bar, 2 * kBeat, kBeat - 60, v);
                break;
            case Groove::Calypso:
                // Starting half a beat in and moving by whole beats puts the chords between the
                // beats: 240, 720, 1200 and 1680.
                for (uint32_t at = kHalfBeat; at < bar.length; at += kBeat)
                    Stab(bar, at, kHalfBeat - 60, v);
                break;
            case Groove::Electro:
                Stab(bar, kBeat + kHalfBeat, kHalfBeat - 60, v);
                Stab(bar, 3 * kBeat + kHalfBeat, kHalfBeat - 60, v);
                // The chorus lays a running line under the stabs, 8 softer: 55 becomes 47.
                if (bar.intensity == 3) Arpeggio(bar, kBeat, v - 8);
                break;
            case Groove::Taiko:
                Arpeggio(bar, kBeat, v);
                break;
            case Groove::Funk:
                Stab(bar, kHalfBeat, kHalfBeat - 80, v);
                Stab(bar, kBeat + kHalfBeat + kQuarterBeat, kQuarterBeat, v - 6);
                Stab(bar, 3 * kBeat, kHalfBeat - 80, v);
                break;
        }
    }

    // The `break` at intensity 1 leaves only the switch, so what was added before it stays as the
    // sparse version of the groove. The fill after the switch has its own intensity test.
    void Drums(const BarContext& bar) {
        if (bar.firstOfSection && bar.kind == SectionKind::Chorus) Hit(bar, 0, kCrash, 70);
        int i = bar.intensity;
        switch (style_.groove) {
            case Groove::Lullaby:
                if (i >= 2)
                    for (uint32_t at = 0; at < bar.length; at += kBeat)
                        Hit(bar, at, kShaker, 40);
                break;
            case Groove::Ballad:
                if (i == 1) break;
                Hit(bar, 0, kKick, 60);
                Hit(bar, 2 * kBeat + kHalfBeat, kKick, 52);
                // The backbeat moves from side stick in the verse to snare in the chorus.
                Hit(bar, kBeat, i == 3 ? kSnare : kSideStick, 58);
                Hit(bar, 3 * kBeat, i == 3 ? kSnare : kSideStick, 58);
                for (uint32_t at = 0; at < bar.length; at += (i == 3 ? kHalfBeat : kBeat))
                    Hit(bar, at, kRide, 38);
                break;
            case Groove::Pop:
                // A non-zero remainder marks a half beat: 240 is played at 32, while 480 falls on
                // a beat and gets 44.
                for (uint32_t at = 0; at < bar.length; at += kHalfBeat)
                    Hit(bar, at, kClosedHat, at % kBeat ? 32 : 44);
                if (i == 1) break;
                Hit(bar, 0, kKick, 66);
                Hit(bar, 2 * kBeat, kKick, 62);
                if (i == 3) Hit(bar, 2 * kBeat + kHalfBeat, kKick, 54);
                Hit(bar, kBeat, kSnare, 62);
                Hit(bar, 3 * kBeat, kSnare, 62);
                if (i == 3) Hit(bar, 3 * kBeat + kHalfBeat, kOpenHat, 40);
                break;
            case Groove::Electro:
                // The hats sit between the beats because the kicks below land on them.
                for (uint32_t at = kHalfBeat; at < bar.length; at += kBeat)
                    Hit(bar, at, kClosedHat, 40);
                if (i == 1) break;
                for (uint32_t at = 0; at < bar.length; at += kBeat)
                    Hit(bar, at, kKick, 68);
                Hit(bar, kBeat, kClap, 58);
                Hit(bar, 3 * kBeat, kClap, 58);
                break;
            case Groove::Waltz:
                if (i == 1) break;
                Hit(bar, 0, kKick, 56);
                Hit(bar, kBeat, kRide, 36);
                Hit(bar, 2 * kBeat, kRide, 36);
                if (i == 3) Hit(bar, kBeat, kTambourine, 36);
                break;
            case Groove::Calypso:
                for (uint32_t at = 0; at < bar.length; at += kHalfBeat)
                    Hit(bar, at, kShaker, at % kBeat ? 30 : 40);
                if (i == 1) break;
                Hit(bar, 0, kKick, 62);
                Hit(bar, kBeat + kHalfBeat, kKick, 54);
                Hit(bar, 2 * kBeat, kKick, 62);
                Hit(bar, kBeat, kSideStick, 52);
                Hit(bar, 3 * kBeat + kHalfBeat, kSideStick, 52);
                break;
            case Groove::Taiko:
                // The lead is a drum: the kit stays low and soft so the batted hits stand out.
                for (uint32_t at = 0; at < bar.length; at += kHalfBeat)
                    Hit(bar, at, kShaker, 30);
                if (i == 1) break;
                Hit(bar, 0, kLowFloorTom, 50);
                Hit(bar, 2 * kBeat, kLowFloorTom, 46);
                break;
            case Groove::Funk:
                // Sixteen strokes in a four-beat bar; those on a multiple of 240 ticks are
                // accented.
                for (uint32_t at = 0; at < bar.length; at += kQuarterBeat)
                    Hit(bar, at, kClosedHat, at % kHalfBeat ? 24 : 36);
                if (i == 1) break;
                Hit(bar, 0, kKick, 66);
                Hit(bar, kBeat + kHalfBeat + kQuarterBeat, kKick, 54);
                Hit(bar, 2 * kBeat + kHalfBeat, kKick, 60);
                Hit(bar, kBeat, kSnare, 62);
                Hit(bar, 3 * kBeat, kSnare, 62);
                break;
        }
        // The fill is laid over the groove's own last beat and does not replace it.
        if (bar.lastOfSection && i >= 2) Fill(bar);
    }

    void Fill(const BarContext& bar) {
        if (style_.groove == Groove::Lullaby) return;
        int drum = style_.groove == Groove::Taiko ? kLowTom : kSnare;
        // Fills the last beat with four rising strokes: in a four-beat bar 1440, 1560, 1680 and
        // 1800 ticks at 44, 49, 54 and 59. It needs a bar of at least one beat, as the unsigned
        // subtraction would wrap otherwise.
        for (uint32_t at = bar.length - kBeat; at < bar.length; at += kQuarterBeat)
            Hit(bar, at, drum, 44 + static_cast<int>((at % kBeat) / kQuarterBeat) * 5);
    }

    // The last bar: one held tonic chord under the lead'kQuarterBeat last note, and a cymbal.
    void FinalChord(const BarContext& bar) {
        // Rings half a bar past the end: 2880 ticks for a bar of 1920. Compose leaves a tail after
        // the last bar for this.
        uint32_t ring = bar.length * 3 / 2;
        for (int key : ChordAt(style_.tonic - 7, 0))
            Add(pad_, bar.start, ring, key, 50);
        // Voiced from a higher bound than the pad's tonic - 7, to spread the chord.
        for (int key : ChordAt(style_.tonic - 3, 0))
            Add(comp_, bar.start, ring, key, 48);
        Add(bass_, bar.start, ring, ChordAt(style_.tonic - 24, 0)[0], 66);
        if (style_.groove != Groove::Lullaby) Hit(bar, 0, kCrash, 62);
    }

    const SongStyle& style_;
    Rng& rng_;
    Part pad_, bass_, comp_, drums_;
};

}  // namespace

// The sections must lie within `chordsPerBar`, which is indexed by song bar and whose size also
// marks the last bar.
std::vector<Part> ComposeAccompaniment(const SongStyle& style, const std::vector<Section>& sections,
                                       const std::vector<int>& chordsPerBar, Rng& rng) {
    Band band(style, rng);
    uint32_t ticksPerBar = static_cast<uint32_t>(style.beatsPerBar) * kBeat;
    int barsInSong = static_cast<int>(chordsPerBar.size());
    for (const Section& section : sections) {
        for (int bar = 0; bar < section.bars; ++bar) {
            // Turns a bar of the section into a bar of the song: bar 2 of a section starting at 4
            // is song bar 6, or tick 11520 with four beats.
            int songBar = section.firstBar + bar;
            band.PlayBar({static_cast<uint32_t>(songBar) * ticksPerBar, ticksPerBar,
                          chordsPerBar[static_cast<size_t>(songBar)], IntensityOf(section.kind),
                          section.kind, bar == 0, bar + 1 == section.bars,
                          songBar + 1 == barsInSong});
        }
    }
    return band.Parts();
}

}  // namespace tools::songgen
