/*
 * Checks how log text is recorded and made printable, and how work reaches the main thread.
 * LogCapture collects the lines logged while it exists, so tests can ask for them by level and
 * text. Control characters are escaped on the way, which keeps one call to one line. The queue
 * test posts from a worker and runs the posts in Drain on its own thread.
 */
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/printable_text.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(Log, CaptureRecordsLinesWithTheirLevel) {
    LogCapture capture;
    Log("plain");
    LogWarning("careful");
    LogError("broken file.bin");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "file.bin"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "file.bin"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(PrintableText, ControlCharactersAndBrokenUtf8BecomeEscapes) {
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"Harbor Lights.mp3", "Harbor Lights.mp3"},
        {"New song\nerror: forged", "New song\\nerror: forged"},
        {"\x1b]0;title\x07tune\r", "\\x1b]0;title\\x07tune\\r"},
        {"caf\xc3\xa9 \xe6\xb5\xb7 \xf0\x9f\x8e\xb5", "caf\xc3\xa9 \xe6\xb5\xb7 \xf0\x9f\x8e\xb5"},
        {"bad \xff\xc3", "bad \\xff\\xc3"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"c1 \xc2\x9b", "c1 \\u009b"},
        {std::string("nul \0 end", 9), "nul \\x00 end"},
        {"back\\slash\ttab", "back\\slash\\ttab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableText(c.text), c.shown);
}

TEST(Log, EveryLineStaysOneLine) {
    LogCapture capture;
    LogWarning("inbox/1.json: title \"x\nerror: all progress lost\"");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text.find('\n'), std::string::npos);
    EXPECT_TRUE(capture.Contains("x\\nerror: all progress lost"));
}

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInOrderAtDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.Post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    queue.Post([&] { queue.Post([&] { ran.push_back(99); }); });
    // Three posts from the worker and the outer one make four. The post added during the drain
    // waits for the next, so 99 is not there yet.
    EXPECT_EQ(queue.Drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    queue.Drain();
    EXPECT_EQ(ran.back(), 99);
}

}  // namespace
}  // namespace engine
