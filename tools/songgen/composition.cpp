/*
 * Builds a whole song from a style and encodes it as MIDI. Compose lays the form out in bars,
 * derives the chords from it, then writes the lead and the accompaniment over those same chords.
 * Encode turns the result into tracks behind a conductor track, with or without the tab track. The
 * sections and chords must exist before either set of notes, since both index them by song bar.
 */
#include "tools/songgen/composition.h"

#include "tools/songgen/accompaniment.h"
#include "tools/songgen/harmony.h"
#include "tools/songgen/melody.h"
#include "tools/songgen/midi_file.h"
#include "tools/songgen/music_theory.h"

namespace tools::songgen {
namespace {

constexpr double kTailSeconds = 2.5;  // room for the last chord's release and the reverb

// Gives each planned section its first bar by running sum: lengths 4, 8 and 8 start at 0, 4 and
// 12.
std::vector<Section> Lay(const std::vector<SectionPlan>& form) {
    std::vector<Section> sections;
    int bar = 0;
    for (const SectionPlan& plan : form) {
        sections.push_back({plan.kind, bar, plan.bars});
        bar += plan.bars;
    }
    return sections;
}

// The program and controllers are set at tick 0, ahead of the notes, so the first note already has
// its sound and level.
midi::Track PartTrack(const Part& part, std::string_view name) {
    midi::Track track;
    track.AddName(0, name);
    if (part.channel != midi::kDrumChannel)
        track.AddProgram(0, part.channel, part.instrument.program);
    track.AddController(0, part.channel, 7, part.volume);
    track.AddController(0, part.channel, 91, part.reverb);
    for (const Note& note : part.notes) {
        track.AddNote(note.tick, note.length, part.channel, note.key, note.velocity);
    }
    return track;
}

// Drops only: the notes on the lead's channel, with no program or controller.
midi::Track TabTrack(const Part& lead, std::string_view name) {
    midi::Track track;
    track.AddName(0, name);
    for (const Note& note : lead.notes)
        track.AddNote(note.tick, note.length, lead.channel, note.key, note.velocity);
    return track;
}

}  // namespace

double Composition::SecondsAt(uint32_t tick) const {
    // At 120 BPM 960 ticks are two quarters, hence one second. The cast comes first so that the
    // division keeps its fraction.
    return static_cast<double>(tick) / kTicksPerQuarter * 60.0 / style.beatsPerMinute;
}

Composition Compose(const SongStyle& style) {
    Composition song;
    song.style = style;
    song.sections = Lay(style.form);
    std::vector<int> chords = ChordsPerBar(style, song.sections);
    Rng rng(style.seed);
    // Lead and band draw from generators of their own, so a change in how many numbers the lead
    // takes does not disturb the band.
    Rng leadRng = rng.Fork(1);
    Rng bandRng = rng.Fork(2);
    song.lead = {style.lead, 0, style.leadVolume, 40,
                 ComposeLead(style, song.sections, chords, leadRng)};
    song.accompaniment = ComposeAccompaniment(style, song.sections, chords, bandRng);
    // Converts the tail to ticks at the song's tempo: at 120 BPM, 2.5 seconds are 5 beats or 2400
    // ticks.
    uint32_t tailTicks =
        static_cast<uint32_t>(kTailSeconds * style.beatsPerMinute / 60.0 * kTicksPerQuarter);
    song.endTick = static_cast<uint32_t>(chords.size()) * song.TicksPerBar() + tailTicks;
    return song;
}

namespace {

std::vector<uint8_t> Encode(const Composition& song, bool withTab) {
    std::vector<midi::Track> tracks(1);
    // This reference points into the vector, and a later push_back may move its elements. Finish
    // with the conductor before adding tracks.
    midi::Track& conductor = tracks[0];
    conductor.AddName(0, song.style.title);
    conductor.AddTempo(0, song.style.beatsPerMinute);
    conductor.AddTimeSignature(0, song.style.beatsPerBar, 4);
    KeySignature key = KeySignatureOf(song.style.tonic, song.style.mode);
    conductor.AddKeySignature(0, key.fifths, key.minor);
    if (withTab) tracks.push_back(TabTrack(song.lead, "Easy"));
    tracks.push_back(PartTrack(song.lead, song.lead.instrument.name));
    for (const Part& part : song.accompaniment)
        tracks.push_back(PartTrack(part, part.instrument.name));
    // Runs last so that each track, the conductor included, ends at the same tick and keeps the
    // tail.
    for (midi::Track& track : tracks)
        track.SetEnd(song.endTick);
    return midi::EncodeFile(tracks, kTicksPerQuarter);
}

}  // namespace

std::vector<uint8_t> EncodeNoteFile(const Composition& song) {
    return Encode(song, true);
}
std::vector<uint8_t> EncodeRenderFile(const Composition& song) {
    return Encode(song, false);
}

const char* SectionName(SectionKind kind) {
    switch (kind) {
        case SectionKind::Intro:
            return "intro";
        case SectionKind::Verse:
            return "verse";
        case SectionKind::Chorus:
            return "chorus";
        case SectionKind::Bridge:
            return "bridge";
        case SectionKind::Outro:
            return "outro";
    }
    return "?";
}

}  // namespace tools::songgen
