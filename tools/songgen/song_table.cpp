/*
 * Holds the nine built-in songs as plain data, one function per song. Each function starts from
 * the SongStyle defaults, overrides what the song needs and returns the style with its level, id,
 * unlock type and painting, in the member order of CatalogueSong. BuiltInSongs gathers the results
 * once, and the player's own entry is kept apart from them. Fields a function does not set keep
 * their defaults, such as four beats per bar and a lead volume of 127.
 */
#include "tools/songgen/song_table.h"

namespace tools::songgen {
namespace {

using K = SectionKind;

// The only song with pickupPairs set. Its form adds up to 40 bars of four beats, so 160 beats at
// 96 per minute last 100 seconds.
CatalogueSong Orbix() {
    SongStyle s;
    s.title = "Orbix";
    s.fileName = "Orbix";
    s.seed = 0x0B1C5;
    s.beatsPerMinute = 96;
    s.tonic = 60;  // C major
    s.mode = Mode::Major;
    s.groove = Groove::Pop;
    s.lead = {"Music Box", 10};
    s.leadTonic = 72;
    s.pad = {"Warm Pad", 89};
    s.bass = {"Acoustic Bass", 32};
    s.comp = {"Acoustic Grand Piano", 0};
    s.form = {{K::Intro, 4}, {K::Verse, 8},  {K::Chorus, 8},
              {K::Verse, 8}, {K::Chorus, 8}, {K::Outro, 4}};
    // Degrees count from 0, so in C major this reads C, G, A minor, F. The eight-bar verse goes
    // through the four chords twice.
    s.verseChords = {0, 4, 5, 3};
    s.chorusChords = {3, 0, 4, 0};
    s.bridgeChords = {5, 3, 1, 4};
    s.pickupPairs = true;
    return {s, 1, "song_orbix", UnlockType::Default, "DawnHills"};
}

CatalogueSong HarborLights() {
    SongStyle s;
    s.title = "Harbor Lights";
    s.fileName = "HarborLights";
    s.seed = 0x4A2B0;
    s.beatsPerMinute = 104;
    s.tonic = 55;  // G major
    s.mode = Mode::Major;
    s.groove = Groove::Ballad;
    s.lead = {"Flute", 73};
    s.leadVolume = 88;
    // Two octaves above the tonic of 55. In every song leadTonic differs from tonic by whole
    // octaves; any other gap would put the melody in a different key from the chords.
    s.leadTonic = 79;
    s.pad = {"String Ensemble", 48};
    s.bass = {"Fingered Bass", 33};
    s.comp = {"Acoustic Grand Piano", 0};
    s.form = {{K::Intro, 4},  {K::Verse, 8},  {K::Chorus, 8}, {K::Verse, 8}, {K::Chorus, 8},
              {K::Bridge, 8}, {K::Chorus, 8}, {K::Chorus, 8}, {K::Outro, 4}};
    s.verseChords = {0, 5, 3, 4};
    s.chorusChords = {3, 4, 2, 5};
    s.bridgeChords = {1, 4, 0, 5};
    return {s, 2, "song_harbor_lights", UnlockType::Default, "HarborGlow"};
}

CatalogueSong LanternWaltz() {
    SongStyle s;
    s.title = "Lantern Waltz";
    s.fileName = "LanternWaltz";
    s.seed = 0x1A7E3;
    s.beatsPerMinute = 88;
    // Bars are three beats long here, so the 64 bars of the form hold 192 beats, about 131 seconds
    // at 88 per minute.
    s.beatsPerBar = 3;
    s.tonic = 65;  // F major
    s.mode = Mode::Major;
    s.groove = Groove::Waltz;
    s.lead = {"Clarinet", 71};
    s.leadVolume = 88;
    s.leadTonic = 77;
    s.pad = {"Accordion", 21};
    s.bass = {"Cello", 42};
    s.comp = {"Orchestral Harp", 46};
    s.form = {{K::Intro, 4},  {K::Verse, 16},  {K::Chorus, 16},
              {K::Bridge, 8}, {K::Chorus, 16}, {K::Outro, 4}};
    s.verseChords = {0, 3, 4, 0};
    s.chorusChords = {3, 4, 0, 5};
    s.bridgeChords = {5, 1, 4, 4};
    return {s, 3, "song_lantern_waltz", UnlockType::Default, "MoonlitRidge"};
}

CatalogueSong MarigoldAvenue() {
    SongStyle s;
    s.title = "Marigold Avenue";
    s.fileName = "MarigoldAvenue";
    s.seed = 0x3A41D;
    s.beatsPerMinute = 112;
    s.tonic = 63;  // E-flat major
    s.mode = Mode::Major;
    s.groove = Groove::Funk;
    s.lead = {"Alto Sax", 65};
    s.leadVolume = 103;
    s.leadTonic = 75;
    s.pad = {"Drawbar Organ", 16};
    s.bass = {"Slap Bass", 36};
    s.comp = {"Electric Piano", 4};
    s.form = {{K::Intro, 4},   {K::Verse, 16}, {K::Chorus, 16}, {K::Verse, 8},
              {K::Chorus, 16}, {K::Bridge, 4}, {K::Outro, 4}};
    s.verseChords = {0, 3, 0, 3};
    s.chorusChords = {3, 4, 2, 5};
    // Two chords are enough because the list is cycled: the four-bar bridge plays the pair twice.
    s.bridgeChords = {1, 4};
    return {s, 4, "song_marigold_avenue", UnlockType::Default, "SaffronHaze"};
}

CatalogueSong CopperKites() {
    SongStyle s;
    s.title = "Copper Kites";
    s.fileName = "CopperKites";
    s.seed = 0xC0FFE;
    s.beatsPerMinute = 128;
    s.tonic = 62;  // D dorian
    // Dorian raises the sixth step of the minor scale, so degree 3 is G major (G, B, D);
    // Mode::Minor would turn the B into B flat. The key signature comes out as that of C major,
    // with no sharps or flats.
    s.mode = Mode::Dorian;
    s.groove = Groove::Pop;
    s.lead = {"Square Lead", 80};
    s.leadVolume = 67;
    s.leadTonic = 74;
    s.pad = {"Polysynth Pad", 90};
    s.bass = {"Synth Bass", 38};
    s.comp = {"Clean Electric Guitar", 27};
    s.form = {{K::Intro, 8},   {K::Verse, 16}, {K::Chorus, 16}, {K::Verse, 8},
              {K::Chorus, 16}, {K::Bridge, 8}, {K::Outro, 8}};
    s.verseChords = {0, 3, 0, 3};
    s.chorusChords = {6, 3, 0, 0};
    s.bridgeChords = {4, 3, 6, 0};
    // Levels 1 to 4 use UnlockType::Default; from this song on the entries use UnlockType::Ads.
    return {s, 5, "song_copper_kites", UnlockType::Ads, "BauhausBloom"};
}

CatalogueSong Saltwind() {
    SongStyle s;
    s.title = "Saltwind";
    s.fileName = "Saltwind";
    s.seed = 0x5A17D;
    s.beatsPerMinute = 80;
    s.tonic = 57;  // A minor
    s.mode = Mode::Minor;
    s.groove = Groove::Lullaby;
    s.lead = {"Pan Flute", 75};
    s.leadVolume = 114;
    s.leadTonic = 69;
    s.pad = {"Choir Pad", 91};
    s.bass = {"Fretless Bass", 35};
    s.comp = {"Nylon Guitar", 24};
    s.form = {{K::Intro, 4},  {K::Verse, 8},  {K::Chorus, 8},
              {K::Bridge, 8}, {K::Chorus, 8}, {K::Outro, 4}};
    // In A minor these degrees give A minor, F, C and G, the last three being major triads built
    // from the natural minor scale.
    s.verseChords = {0, 5, 2, 6};
    s.chorusChords = {3, 6, 2, 5};
    s.bridgeChords = {5, 6, 0, 4};
    return {s, 6, "song_saltwind", UnlockType::Ads, "TidalEvening"};
}

CatalogueSong TinRoofRain() {
    SongStyle s;
    s.title = "Tin Roof Rain";
    s.fileName = "TinRoofRain";
    s.seed = 0x7140F;
    // An eighth note lasts 30 / 140 = 0.21 seconds here, under the quarter-second limit given in
    // melody.h, so the lead grid falls back to quarter notes.
    s.beatsPerMinute = 140;
    s.tonic = 57;  // A major
    s.mode = Mode::Major;
    s.groove = Groove::Calypso;
    s.lead = {"Steel Drums", 114};
    // The lead already has the default volume of 127, the highest a controller can carry, so the
    // balance is reached by lowering the band instead.
    s.bandVolumeScale = 0.66;
    s.leadTonic = 69;
    s.pad = {"New Age Pad", 88};
    s.bass = {"Acoustic Bass", 32};
    s.comp = {"Marimba", 12};
    s.form = {{K::Intro, 8},   {K::Verse, 16}, {K::Chorus, 16}, {K::Verse, 16},
              {K::Chorus, 16}, {K::Bridge, 8}, {K::Outro, 8}};
    s.verseChords = {0, 3, 4, 0};
    s.chorusChords = {0, 3, 0, 4};
    s.bridgeChords = {3, 4, 3, 4};
    return {s, 7, "song_tin_roof_rain", UnlockType::Ads, "LilyPond"};
}

CatalogueSong ThunderGarden() {
    SongStyle s;
    s.title = "Thunder Garden";
    s.fileName = "ThunderGarden";
    s.seed = 0x7D6A2;
    // At this tempo an eighth note is exactly 0.25 seconds, the shortest the lead grid accepts;
    // any faster tempo would switch the lead to quarter notes.
    s.beatsPerMinute = 120;
    s.tonic = 60;  // C minor
    s.mode = Mode::Minor;
    s.groove = Groove::Taiko;
    s.lead = {"Taiko Drum", 116};
    s.bandVolumeScale = 0.9;
    s.leadTonic = 60;
    s.pad = {"String Ensemble", 49};
    s.bass = {"Contrabass", 43};
    s.comp = {"Pizzicato Strings", 45};
    s.form = {{K::Intro, 8},  {K::Verse, 16},  {K::Chorus, 16},
              {K::Bridge, 8}, {K::Chorus, 16}, {K::Outro, 8}};
    // One entry is one bar, so the repeated 0 holds the C minor chord for two bars before A flat
    // and B flat.
    s.verseChords = {0, 0, 5, 6};
    s.chorusChords = {0, 6, 5, 4};
    s.bridgeChords = {3, 3, 5, 6};
    return {s, 8, "song_thunder_garden", UnlockType::Ads, "AutumnGrove"};
}

CatalogueSong NeonTidepool() {
    SongStyle s;
    s.title = "Neon Tidepool";
    s.fileName = "NeonTidepool";
    s.seed = 0x9E0A1;
    s.beatsPerMinute = 156;
    s.tonic = 58;  // B-flat major
    s.mode = Mode::Major;
    s.groove = Groove::Electro;
    s.lead = {"Saw Lead", 81};
    s.leadVolume = 93;
    s.leadTonic = 70;
    s.pad = {"Sweep Pad", 95};
    s.bass = {"Synth Bass", 39};
    s.comp = {"Halo Pad", 94};
    s.form = {{K::Intro, 8},   {K::Verse, 16}, {K::Chorus, 16}, {K::Verse, 16},
              {K::Chorus, 16}, {K::Bridge, 8}, {K::Chorus, 8},  {K::Outro, 8}};
    s.verseChords = {5, 3, 0, 4};
    // The same four chords as the verse, reordered so that the chorus opens on the tonic.
    s.chorusChords = {0, 4, 5, 3};
    s.bridgeChords = {3, 4, 5, 5};
    return {s, 9, "song_neon_tidepool", UnlockType::Ads, "NorthernVeil"};
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The order here becomes the catalogue order and currently matches the rising levels 1
// to 9; a new song needs both its place in this list and a fitting level.
const std::vector<CatalogueSong>& BuiltInSongs() {
    static const std::vector<CatalogueSong> kSongs{
        Orbix(),    HarborLights(), LanternWaltz(),  MarigoldAvenue(), CopperKites(),
        Saltwind(), TinRoofRain(),  ThunderGarden(), NeonTidepool()};
    return kSongs;
}

// Kept out of BuiltInSongs because it has no SongStyle, so code that walks the table finds only
// songs that can be composed.
OwnSongEntry OwnSongsEntry() {
    return {"Your Songs", "your_songs", "YourSong"};
}

}  // namespace tools::songgen
