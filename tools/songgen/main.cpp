// songgen: composes the built-in songs into note files (MIDI) and writes the song catalogue
// and song-data rows. Usage:
//   songgen ASSETS_DIR [--manifest FILE] [--solo DIR]
// --manifest writes "fileName<TAB>seconds" per song for the audio render; --solo writes each
// song's lead and accompaniment as separate MIDI files, to compare their loudness.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/songgen/composition.h"
#include "tools/songgen/lead_stats.h"
#include "tools/songgen/song_manifest.h"
#include "tools/songgen/song_table.h"

namespace fs = std::filesystem;
using namespace tools::songgen;

namespace {

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "songgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void PrintStats(const Composition& song) {
    LeadStats stats = MeasureLead(song);
    std::printf("%-16s %3d BPM %6.1f s  %3d drops  %.2f/s  shortest gap %.3f s  |", song.style.title.c_str(),
                song.style.beatsPerMinute, song.Seconds(), stats.notes, stats.notesPerSecond,
                stats.shortestGapSeconds);
    for (const SectionRate& rate : stats.sections) std::printf(" %s %.2f", SectionName(rate.kind), rate.notesPerSecond);
    std::printf("\n");
}

bool WriteSolos(const fs::path& dir, const Composition& song) {
    Composition leadOnly = song;
    leadOnly.accompaniment.clear();
    Composition bandOnly = song;
    bandOnly.lead.notes.clear();
    return WriteBytes(dir / (song.style.fileName + ".lead.mid"), EncodeNoteFile(leadOnly)) &&
           WriteBytes(dir / (song.style.fileName + ".band.mid"), EncodeNoteFile(bandOnly));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: songgen ASSETS_DIR [--manifest FILE] [--solo DIR]\n");
        return 2;
    }
    fs::path assets = argv[1];
    fs::path manifest;
    fs::path soloDir;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--manifest") manifest = argv[i + 1];
        else if (flag == "--solo") soloDir = argv[i + 1];
        else {
            std::fprintf(stderr, "songgen: unknown option %s\n", flag.c_str());
            return 2;
        }
    }

    bool ok = true;
    std::vector<Composition> songs;
    std::string manifestText;
    for (const CatalogueSong& entry : BuiltInSongs()) {
        Composition song = Compose(entry.style);
        PrintStats(song);
        ok = WriteBytes(assets / NoteFilePath(song.style), EncodeNoteFile(song)) && ok;
        if (!soloDir.empty()) ok = WriteSolos(soloDir, song) && ok;
        manifestText += song.style.fileName + "\t" + std::to_string(song.Seconds()) + "\n";
        songs.push_back(std::move(song));
    }
    ok = WriteText(assets / "data/catalogue.json", CatalogueJson().dump(2) + "\n") && ok;
    ok = WriteText(assets / "data/songs.json", SongsJson(songs).dump(2) + "\n") && ok;
    if (!manifest.empty()) ok = WriteText(manifest, manifestText) && ok;
    return ok ? 0 : 1;
}
