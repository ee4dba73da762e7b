/*
 * Tests the built-in songs from composition to encoded note file. Each style is composed, then its
 * lead is measured for playability or encoded and decoded again with the game's own reader,
 * NoteGeneration. That round trip ties what the generator writes to what the game will drop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/note_generation.h"
#include "tools/songgen/composition.h"
#include "tools/songgen/lead_stats.h"
#include "tools/songgen/song_manifest.h"
#include "tools/songgen/song_table.h"

namespace tools::songgen {
namespace {

using Kivomar::ContentReader::NoteData;
using Kivomar::ContentReader::NoteGeneration;
using Kivomar::ContentReader::NoteTab;

// Turns the reader's callbacks into a return value, which needs one of them to have run before
// GetNotes returns. On an error the notes stay empty and the check below reports the message.
std::vector<NoteData> Decode(const std::vector<uint8_t>& bytes) {
    std::vector<NoteData> notes;
    std::string error;
    NoteGeneration::GetNotes(
        bytes, NoteTab::Easy, [&](std::vector<NoteData> n, float) { notes = std::move(n); },
        [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");
    return notes;
}

TEST(SongComposer, SameStyleGivesTheSameNoteFileAndCatalogue) {
    // Composes twice from the same style, so any state carried over or unseeded randomness would
    // show as differing bytes.
    for (const CatalogueSong& song : BuiltInSongs()) {
        SCOPED_TRACE(song.style.title);
        EXPECT_EQ(EncodeNoteFile(Compose(song.style)), EncodeNoteFile(Compose(song.style)));
    }
    EXPECT_EQ(CatalogueJson().dump(), CatalogueJson().dump());
}

TEST(SongComposer, EverySongSuitsACasualPlayer) {
    std::set<int> tempos;
    for (const CatalogueSong& entry : BuiltInSongs()) {
        SCOPED_TRACE(entry.style.title);
        Composition song = Compose(entry.style);
        LeadStats stats = MeasureLead(song);
        EXPECT_GE(song.Seconds(), 90.0);
        EXPECT_LE(song.Seconds(), 180.0);
        EXPECT_GE(stats.notesPerSecond, 1.0);
        EXPECT_LE(stats.notesPerSecond, 4.0);
        // The tiny allowance lets a gap of exactly a quarter second pass despite floating-point
        // rounding.
        EXPECT_GE(stats.shortestGapSeconds, 0.25 - 1e-9);
        EXPECT_GE(entry.style.beatsPerMinute, 80);
        EXPECT_LE(entry.style.beatsPerMinute, 160);
        tempos.insert(entry.style.beatsPerMinute);
    }
    // A set drops duplicates: two songs at one tempo would leave it smaller than the song list.
    EXPECT_EQ(tempos.size(), BuiltInSongs().size()) << "every song has its own tempo";
}

// The drops the decoder reads are exactly the lead the player hears, at the same times; the
// render file carries no tab track, so the lead is not played twice.
TEST(SongComposer, NoteFileDecodesToTheLeadLine) {
    for (const CatalogueSong& entry : BuiltInSongs()) {
        SCOPED_TRACE(entry.style.title);
        Composition song = Compose(entry.style);
        std::vector<NoteData> drops = Decode(EncodeNoteFile(song));
        // Must stop on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(drops.size(), song.lead.notes.size());
        for (size_t i = 0; i < drops.size(); ++i) {
            EXPECT_NEAR(drops[i].timeAppear, song.SecondsAt(song.lead.notes[i].tick), 1e-3);
        }
        // With no tab track to single out the lead, the reader returns more notes from the render
        // file than there are drops.
        EXPECT_GT(Decode(EncodeRenderFile(song)).size(), drops.size());
    }
}

// The tutorial is played with every second note: the batted notes are the main notes on the
// beat, each after its pickup.
TEST(SongComposer, TutorialBatsTheMainNoteOfEveryPair) {
    const CatalogueSong* tutorial = nullptr;
    for (const CatalogueSong& entry : BuiltInSongs()) {
        // The pointer is used after the loop, so BuiltInSongs must hand out a list that outlives
        // this call.
        if (entry.style.fileName.find("Orbix") != std::string::npos) tutorial = &entry;
    }
    ASSERT_NE(tutorial, nullptr);
    Composition song = Compose(tutorial->style);
    // An even count means that no pickup is left without its main note.
    ASSERT_EQ(song.lead.notes.size() % 2, 0u);
    for (const Note& note : BattedNotes(song))
        EXPECT_EQ(note.tick % kTicksPerQuarter, 0u);
}

}  // namespace
}  // namespace tools::songgen
