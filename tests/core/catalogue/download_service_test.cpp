// A download is written whole under its name once the request completes, or not at all.

#include "core/catalogue/download_service.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Kivomar::Framework::DownloadService;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The service lives on a game object of the fixture's engine. The engine is declared after the
// folder and so is destroyed before it, while the directory still exists.
class DownloadServiceTest : public ::testing::Test {
  protected:
    DownloadServiceTest() {
        engine.Build([this] {
            service = &engine.CreateGameObject("Services").AddComponent<DownloadService>();
        });
        std::ofstream(folder.Path() / "songs.json") << R"({"songs":[]})";
    }
    // The worker ends the request first; the frames after it let the engine's side complete the
    // download. Until both have happened the target is not expected to exist.
    void Finish() {
        engine.WaitForWorker();
        engine.RunFrames(2);
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    engine::Engine engine;
    // Not owned: it dangles once its game object is destroyed.
    DownloadService* service = nullptr;
};

TEST_F(DownloadServiceTest, TheBodyIsWrittenUnderItsNameOnceTheRequestCompletes) {
    // The cache folder does not exist yet, so the download has to make it.
    const fs::path target = folder.Path() / "cache" / "list.json";
    auto request =
        service->DownloadFile("file://" + (folder.Path() / "songs.json").string(), target);
    EXPECT_FALSE(fs::exists(target));
    Finish();
    ASSERT_TRUE(request->succeeded());
    EXPECT_EQ(Read(target), R"({"songs":[]})");
    // The temporary neighbour must be gone too, not just the target present.
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(DownloadServiceTest, AFailedRequestKeepsTheFileThereAndNamesTheUrl) {
    const fs::path target = folder.Path() / "list.json";
    std::ofstream(target) << "kept";
    for (const std::string& url : {"file://" + (folder.Path() / "missing.json").string(),
                                   std::string("https://example.org/list.json")}) {
        auto request = service->DownloadFile(url, target);
        Finish();
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(Read(target), "kept");
        // The log gathers lines over both rounds, but the URLs differ, so the first error cannot
        // pass for the second.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, url)) << url;
    }
}

TEST_F(DownloadServiceTest, ARequestThatEndsAfterTheServiceIsGoneWritesNothing) {
    const fs::path target = folder.Path() / "list.json";
    service->DownloadFile((folder.Path() / "songs.json").string(), target);
    // The request is still under way here; Finish then lets it end with no service left to write
    // the file.
    engine.DestroyNow(service->gameObject());
    Finish();
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
