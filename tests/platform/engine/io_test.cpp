/*
 * Exercises the engine's input from outside: JSON files, file reads through the worker thread,
 * scripted touches and seeded random numbers. A request is started on the main thread, read on the
 * worker and completed on the main thread by a later Step. The tests therefore either step
 * repeatedly until it is done, or wait for the worker and then step once.
 */
#include "platform/engine/engine.h"
#include "platform/engine/file_io.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/web_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::filesystem::path TempFile(const std::string& name, const std::string& contents) {
    auto path = std::filesystem::temp_directory_path() / ("tidemark-io-" + name);
    // The stream is a temporary that closes at the end of the statement, so the contents are
    // written out before the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

TEST(Json, ErrorsNameTheFileLineAndColumn) {
    auto path = TempFile("bad.json", "{\n  \"songs\": [1, 2,,]\n}");
    auto parsed = ReadJsonFile(path);
    ASSERT_FALSE(parsed.ok());
    // Column 18 is the second of the two commas, counting from 1 and including the two leading
    // spaces.
    EXPECT_NE(parsed.error().find(path.string() + ": line 2, column 18"), std::string::npos)
        << parsed.error();
    EXPECT_FALSE(ReadJsonFile("/nonexistent/x.json").ok());
}

TEST(WebRequest, ReadsFileUrlsOffTheMainThreadAndCompletesOnIt) {
    Engine engine;
    auto path = TempFile("notes bin", "abc");
    // The file name contains a space, so the request succeeds only if %20 is decoded.
    auto request = WebRequest::Get(
        engine, "file://" + path.parent_path().string() + "/tidemark-io-notes%20bin");
    // The loop is bounded so that a request that never completes fails the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 200 && !request->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step();
    }
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), "abc");

    auto missing = WebRequest::Get(engine, "/nonexistent/file.bin");
    for (int i = 0; i < 200 && !missing->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step();
    }
    EXPECT_NE(missing->error().find("/nonexistent/file.bin"), std::string::npos);
    EXPECT_FALSE(WebRequest::Get(engine, "https://example.com/x")->succeeded());
}

TEST(WebRequest, AVirtualClockThatWaitsForTheWorkerCompletesAReadInItsNextFrame) {
    Engine engine;
    engine.WaitForWorker();  // no work yet: returns at once
    auto path = TempFile("wait.bin", "abc");
    // However slow the disk: the worker is busy for a while before it reads.
    engine.worker().Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    auto request = WebRequest::Get(engine, path.string());
    // Blocks until the posted sleep and the read queued behind it are done. What remains is the
    // completion on the main thread, which the next Step delivers, so no polling is needed.
    engine.WaitForWorker();
    engine.Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "abc");
}

TEST(Input, TouchPhasesFollowPressMoveRelease) {
    Engine engine;
    auto script = std::make_unique<ScriptedInput>();
    // The first press and release share the time 0.0, yet they have to show up as two phases in
    // successive frames.
    script->Press(0.0, {10, 10})
        .Release(0.0, {10, 10})
        .Press(0.1, {5, 5})
        .Move(0.15, {25, 5})
        .Release(0.3, {25, 5});
    engine.input().SetSource(std::move(script));
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        // Frames without a touch add nothing, so the two gestures stand next to each other in the
        // list.
        if (engine.input().touchCount() > 0) phases.push_back(engine.input().GetTouch(0).phase);
    }
    // A tap within one frame still shows its press before its release.
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases[0], TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Ended);
    EXPECT_EQ(phases[2], TouchPhase::Began);
    // Searched for instead of indexed, because the number of frames between press and move depends
    // on the frame length.
    EXPECT_NE(std::find(phases.begin(), phases.end(), TouchPhase::Moved), phases.end());
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // The pointer stays at the last touch position after the finger has lifted.
    EXPECT_EQ(engine.input().mousePosition(), Vector2(25, 5));
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
    Random random(42);
    bool sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int n = random.NextRange(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        const float f = random.NextRange(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        // Shows that 2, the highest allowed value, really occurs. The bounds checks alone would
        // also pass if it never did.
        sawTop |= n == 2;
    }
    EXPECT_TRUE(sawTop);
    // An integer range with equal ends has no value below its top, so it gives back the bound.
    EXPECT_EQ(random.NextRange(5, 5), 5);
    Random a(7), b(7);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

}  // namespace
}  // namespace engine
