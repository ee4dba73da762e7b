// paintgen: paints the collection into ASSETS_DIR/paintings/<name>.png and writes the painting
// table ASSETS_DIR/data/paintings.json. Usage: paintgen ASSETS_DIR [NAME...] (names: only those)

#include <algorithm>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "tools/common/png_file.h"
#include "tools/paintgen/painting_table.h"

using namespace tools::paintgen;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: paintgen ASSETS_DIR [NAME...]\n");
        return 2;
    }
    std::string assets = argv[1];
    std::vector<std::string> only(argv + 2, argv + argc);
    // Paintings are independent, so they are painted side by side; each is deterministic alone.
    std::vector<std::future<bool>> jobs;
    for (const PaintingEntry& painting : Paintings()) {
        if (!only.empty() && std::find(only.begin(), only.end(), painting.name) == only.end())
            continue;
        jobs.push_back(std::async(std::launch::async, [&assets, &painting] {
            return tools::WriteFile(assets + "/paintings/" + painting.name + ".png",
                                    RenderPng(painting));
        }));
    }
    bool ok = true;
    for (auto& job : jobs)
        ok = job.get() && ok;
    std::string table = PaintingTableJson().dump(2) + "\n";
    ok = tools::WriteFile(assets + "/data/paintings.json",
                          std::vector<uint8_t>(table.begin(), table.end())) &&
         ok;
    return ok ? 0 : 1;
}
