// GL errors after a pass: the first of each kind is logged with the pass's name, once.

#include "platform/render/gl_error_log.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <vector>

namespace engine::render {
namespace {

std::vector<std::uint32_t> pending;

std::uint32_t NextPending() {
    if (pending.empty()) return GL_NO_ERROR;
    const std::uint32_t code = pending.front();
    pending.erase(pending.begin());
    return code;
}

TEST(GlErrorLog, TheFirstErrorOfEachKindIsLoggedWithThePassAndTheRestCounted) {
    LogCapture log;
    GlErrorLog errors;
    pending = {GL_INVALID_ENUM, GL_INVALID_ENUM};
    errors.Check("world", NextPending);
    pending = {GL_INVALID_ENUM, GL_OUT_OF_MEMORY, 0x1234};
    errors.Check("interface", NextPending);
    errors.Check("interface", NextPending);  // nothing pending
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "render: GL_INVALID_ENUM after the world pass"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "render: GL_OUT_OF_MEMORY after the interface pass"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "render: 0x1234 after the interface pass"));
    EXPECT_EQ(errors.counts().at(GL_INVALID_ENUM), 3u);
}

// A lost context keeps answering with an error: a check still ends.
TEST(GlErrorLog, AContextThatNeverStopsReportingStillEndsTheCheck) {
    LogCapture log;
    GlErrorLog errors;
    errors.Check("world", [] { return static_cast<std::uint32_t>(GL_CONTEXT_LOST); });
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine::render
