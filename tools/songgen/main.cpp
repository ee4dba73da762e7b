// songgen: composes the built-in songs into note files (MIDI) and writes the song catalogue
// and song-data rows. Usage:
//   songgen ASSETS_DIR [--render DIR]
// --render writes what the audio render needs: per song the MIDI to play (<name>.mid), its lead
// and its accompaniment alone (<name>.lead.mid, <name>.band.mid, to compare their loudness),
// and manifest.tsv with "fileName<TAB>seconds" per song.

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

// Creates the parent directories first, since opening a stream would not. Binary mode keeps
// newline translation away from the MIDI bytes. The stream's state covers both a failed open and a
// failed write.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "songgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void PrintStats(const Composition& song) {
    LeadStats stats = MeasureLead(song);
    std::printf("%-16s %3d BPM %6.1f s  %3d drops  %.2f/s  shortest gap %.3f s  |",
                song.style.title.c_str(), song.style.beatsPerMinute, song.Seconds(), stats.notes,
                stats.notesPerSecond, stats.shortestGapSeconds);
    for (const SectionRate& rate : stats.sections)
        std::printf(" %s %.2f", SectionName(rate.kind), rate.notesPerSecond);
    std::printf("\n");
}

// Works on copies with one side emptied. The stored endTick is untouched by that, so the three
// files have the same length and their loudness can be compared over equal time. The first failed
// write skips the song's remaining files.
bool WriteRenderFiles(const fs::path& dir, const Composition& song) {
    Composition leadOnly = song;
    leadOnly.accompaniment.clear();
    Composition bandOnly = song;
    bandOnly.lead.notes.clear();
    const std::string& name = song.style.fileName;
    return WriteBytes(dir / (name + ".mid"), EncodeRenderFile(song)) &&
           WriteBytes(dir / (name + ".lead.mid"), EncodeRenderFile(leadOnly)) &&
           WriteBytes(dir / (name + ".band.mid"), EncodeRenderFile(bandOnly));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: songgen ASSETS_DIR [--render DIR]\n");
        return 2;
    }
    fs::path assets = argv[1];
    fs::path renderDir;
    // The option counts only with exactly four arguments; any other count except two gets the
    // usage text.
    if (argc == 4 && std::string(argv[2]) == "--render") {
        renderDir = argv[3];
    } else if (argc != 2) {
        std::fprintf(stderr, "usage: songgen ASSETS_DIR [--render DIR]\n");
        return 2;
    }

    bool ok = true;
    std::vector<Composition> songs;
    std::string manifestText;
    for (const CatalogueSong& entry : BuiltInSongs()) {
        Composition song = Compose(entry.style);
        PrintStats(song);
        // The call stands left of `&& ok` so that it still runs after an earlier failure; swapped,
        // one bad write would suppress the ones after it.
        ok = WriteBytes(assets / NoteFilePath(song.style), EncodeNoteFile(song)) && ok;
        if (!renderDir.empty()) ok = WriteRenderFiles(renderDir, song) && ok;
        manifestText += song.style.fileName + "\t" + std::to_string(song.Seconds()) + "\n";
        // Moved only after its last use in this pass, since the stats, the files and the manifest
        // row above read it.
        songs.push_back(std::move(song));
    }
    ok = WriteText(assets / "data/catalogue.json", CatalogueJson().dump(2) + "\n") && ok;
    // Needs the whole list of composed songs, so it waits until the loop is done.
    ok = WriteText(assets / "data/songs.json", SongsJson(songs).dump(2) + "\n") && ok;
    if (!renderDir.empty()) ok = WriteText(renderDir / "manifest.tsv", manifestText) && ok;
    // Status 1 reports that some file was not written; 2 stands for wrong arguments.
    return ok ? 0 : 1;
}
