/*
 * Turns the events of a MIDI file into the timed notes of one tab. SongTracks settles which tracks
 * belong to the song, and NoteTracks narrows them to the tab's own track or keeps them all.
 * CollectNotes then pairs note-ons and note-offs in ticks; the notes are sorted by start, and a
 * TempoMap converts them to seconds. Tracks are passed around as pointers into the MidiFile, which
 * must outlive them.
 */
#include "content/note_timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/tempo_map.h"

namespace Kivomar::ContentReader {
namespace {

constexpr std::uint8_t kSlashController = 80;
constexpr std::uint8_t kShakeController = 81;
// Controller values run from 0 to 127: 64 and up switch a flag on, 63 and below switch it off.
constexpr std::uint8_t kControllerOn = 64;

// A note paired up in ticks, before the tempo map turns it into seconds.
struct TickNote {
    std::uint64_t startTick;
    std::uint64_t endTick;
    std::uint8_t channel;
    std::uint8_t key;
    bool slash;
    bool shake;
};

std::vector<const MidiTrack*> SongTracks(const MidiFile& file) {
    std::vector<const MidiTrack*> tracks;
    for (const MidiTrack& track : file.tracks)
        tracks.push_back(&track);
    // A multi-song file holds independent songs, one per track; the first is the song.
    if (file.header.format == MidiFormat::MultiSong && tracks.size() > 1) tracks.resize(1);
    return tracks;
}

// The first name event decides, and later ones are ignored. The returned view points into the
// track's own text.
std::optional<std::string_view> TrackName(const MidiTrack& track) {
    for (const MidiEvent& event : track.events) {
        const auto* text = std::get_if<MidiText>(&event.body);
        if (text && text->metaType == kMidiTrackNameMeta) return text->text;
    }
    return std::nullopt;
}

// A track without a name, or whose name is not exactly a tab name, belongs to no tab.
std::optional<NoteTab> TabOf(const MidiTrack& track) {
    std::optional<std::string_view> name = TrackName(track);
    return name ? NoteTabFromName(*name) : std::nullopt;
}

std::vector<NoteTab> TabsIn(const std::vector<const MidiTrack*>& songTracks) {
    // One flag per tab puts the result in tab order, whatever the track order, and lists a tab
    // once even if several tracks bear its name.
    std::array<bool, kNoteTabNames.size()> present{};
    for (const MidiTrack* track : songTracks) {
        if (std::optional<NoteTab> tab = TabOf(*track)) present[static_cast<size_t>(*tab)] = true;
    }
    std::vector<NoteTab> tabs;
    for (size_t i = 0; i < present.size(); ++i) {
        if (present[i]) tabs.push_back(static_cast<NoteTab>(i));
    }
    return tabs;
}

engine::Result<std::vector<const MidiTrack*>> NoteTracks(
    const std::vector<const MidiTrack*>& songTracks, NoteTab tab) {
    for (const MidiTrack* track : songTracks) {
        // The first track with the tab's name is used alone; another one of the same name adds no
        // notes.
        if (TabOf(*track) == tab) return std::vector<const MidiTrack*>{track};
    }
    const std::vector<NoteTab> tabs = TabsIn(songTracks);
    // A plain MIDI song without tab tracks plays all its notes on every tab.
    if (tabs.empty()) return songTracks;
    std::string names;
    for (NoteTab present : tabs)
        names += (names.empty() ? "" : ", ") + std::string(NoteTabName(present));
    return engine::Error{"no \"" + std::string(NoteTabName(tab)) + "\" tab; the file has " + names};
}

// Pairs note-ons with note-offs, first on first off for one key on one channel.
void CollectNotes(const MidiTrack& track, std::vector<TickNote>& notes) {
    std::map<int, std::deque<size_t>> openNotes;  // channel * 128 + key -> indices into notes
    // Both flags are kept per channel and start off in each track, so a controller in one track
    // does not affect the notes of another.
    std::array<bool, 16> slash{};
    std::array<bool, 16> shake{};
    for (const MidiEvent& event : track.events) {
        const auto* channelEvent = std::get_if<MidiChannelEvent>(&event.body);
        if (!channelEvent) continue;
        const MidiChannelEvent& e = *channelEvent;
        // Keys are below 128, so no two channel and key pairs collide: channel 2, key 60 gives
        // 316.
        int openKey = e.channel * 128 + e.data1;
        bool noteOn = e.type == MidiChannelEventType::NoteOn && e.data2 > 0;
        bool noteOff = e.type == MidiChannelEventType::NoteOff ||
                       (e.type == MidiChannelEventType::NoteOn && e.data2 == 0);
        if (e.type == MidiChannelEventType::Controller && e.data1 == kSlashController) {
            // The flag is copied into a note at its note-on. The controller event must therefore
            // come earlier in the track, and a later change leaves notes already started as they
            // are.
            slash[e.channel] = e.data2 >= kControllerOn;
        } else if (e.type == MidiChannelEventType::Controller && e.data1 == kShakeController) {
            shake[e.channel] = e.data2 >= kControllerOn;
        } else if (noteOn) {
            // Until its note-off shows up, a note lasts to the end of its track.
            notes.push_back({event.tick, track.endTick, e.channel, e.data1, slash[e.channel],
                             shake[e.channel]});
            // Holds indices rather than pointers, because notes may reallocate as it grows.
            openNotes[openKey].push_back(notes.size() - 1);
        } else if (noteOff) {
            auto open = openNotes.find(openKey);
            // A note-off with no open note on its key is ignored.
            if (open == openNotes.end() || open->second.empty()) continue;
            // The oldest open note is closed first. Note-ons at ticks 0 and 10 with note-offs at
            // 20 and 30 give notes from 0 to 20 and from 10 to 30.
            notes[open->second.front()].endTick = event.tick;
            open->second.pop_front();
        }
    }
}

// Shake wins over slash, and both win over a shared tick. The isSlash and isShake flags are still
// stored separately, so a note with both loses neither.
NoteDataType TypeOf(const TickNote& note, bool sharesItsTick) {
    if (note.shake) return NoteDataType::Shake;
    if (note.slash) return NoteDataType::Slash;
    return sharesItsTick ? NoteDataType::Multi : NoteDataType::Single;
}

// Looks only at the two neighbours, so notes must already be sorted by startTick.
bool SharesItsTick(const std::vector<TickNote>& notes, size_t i) {
    return (i > 0 && notes[i - 1].startTick == notes[i].startTick) ||
           (i + 1 < notes.size() && notes[i + 1].startTick == notes[i].startTick);
}

}  // namespace

std::vector<NoteTab> TabsOf(const MidiFile& file) {
    return TabsIn(SongTracks(file));
}

engine::Result<NoteTimeline> BuildNoteTimeline(const MidiFile& file, NoteTab tab) {
    std::vector<const MidiTrack*> songTracks = SongTracks(file);
    engine::Result<std::vector<const MidiTrack*>> noteTracks = NoteTracks(songTracks, tab);
    if (!noteTracks) return engine::Error{noteTracks.error()};

    std::vector<TickNote> tickNotes;
    for (const MidiTrack* track : noteTracks.value())
        CollectNotes(*track, tickNotes);
    // Must be stable: notes on the same tick keep their track and event order, which fixes their
    // noteOrder and numberNoteID.
    std::stable_sort(tickNotes.begin(), tickNotes.end(), [](const TickNote& a, const TickNote& b) {
        return a.startTick < b.startTick;
    });

    // Built from all the song's tracks, not just the tab's, since the tempo events may sit in
    // another track.
    TempoMap tempoMap(file, songTracks);
    NoteTimeline timeline;
    timeline.beatsPerMinute = tempoMap.FirstBeatsPerMinute().value_or(120.0f);
    timeline.notes.reserve(tickNotes.size());
    for (size_t i = 0; i < tickNotes.size(); ++i) {
        const TickNote& note = tickNotes[i];
        double start = tempoMap.SecondsAt(note.startTick);
        double end = tempoMap.SecondsAt(note.endTick);
        // One such note fails the whole timeline instead of being dropped. Testing the end is
        // enough, as a note never starts after it ends.
        if (end > kMaxNoteSeconds) {
            return engine::Error{"a note at tick " + std::to_string(note.startTick) + " ends " +
                                 std::to_string(static_cast<long long>(std::ceil(end))) +
                                 " s into the song, past the 24-hour limit"};
        }
        NoteData& data = timeline.notes.emplace_back();
        data.timeAppear = static_cast<float>(start);
        data.nodeID = note.key;
        // Subtracted as doubles and only then rounded, so a short note late in the song keeps its
        // length better.
        data.duration = static_cast<float>(end - start);
        data.stringIndex = note.channel;
        data.noteOrder = static_cast<std::int32_t>(i);
        data.type = TypeOf(note, SharesItsTick(tickNotes, i));
        data.isSlash = note.slash;
        data.isShake = note.shake;
        // Counts from 1 while noteOrder counts from 0.
        data.numberNoteID = static_cast<std::int32_t>(i + 1);
    }
    return timeline;
}

}  // namespace Kivomar::ContentReader
