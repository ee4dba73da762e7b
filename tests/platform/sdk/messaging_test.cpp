/*
 * Drives Messaging through its folder: a message is a JSON file dropped into the inbox, and Poll
 * reads it, tells the subscribers and moves the file away. The fixture resets the static state,
 * opens a folder and subscribes, in that order, so each test only delivers files and polls.
 * ParseMessage is also tested alone.
 */
#include "platform/sdk/messaging.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::sdk::Messaging;

class MessagingSdkTest : public ::testing::Test {
  protected:
    MessagingSdkTest() {
        Messaging::ResetStaticState();
        Messaging::Open(folder.Path());
        Messaging::MessageReceived().Subscribe([this](const engine::sdk::Message& m) {
            // A message without a notification still leaves an entry, so its arrival can be
            // counted.
            heard.push_back(m.notification ? m.notification->title : "(no notification)");
        });
        Messaging::TokenReceived().Subscribe([this](const std::string& t) { tokens.push_back(t); });
    }
    ~MessagingSdkTest() override { Messaging::ResetStaticState(); }

    fs::path Inbox() const { return folder.Path() / Messaging::kInbox; }
    // The temporary stream closes within the statement, so Poll finds the complete text.
    void Deliver(const std::string& name, const std::string& text) {
        fs::create_directories(Inbox());
        std::ofstream(Inbox() / name, std::ios::binary) << text;
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    std::vector<std::string> heard;
    std::vector<std::string> tokens;
};

TEST_F(MessagingSdkTest, AMalformedMessageIsSetAsideWithOneWarningAndTheOthersAreHandled) {
    Deliver("1.json", R"({"notification": {"title": "New song", "body": "Harbor Lights"}})");
    Deliver("2.json", R"({"notification": "not an object"})");
    Deliver("3.json", R"({"from": "tidemark", "data": {"song": "orbix"}})");
    Messaging::Poll();
    // The bad second file neither reaches the subscribers nor keeps the third from being handled.
    EXPECT_EQ(heard, (std::vector<std::string>{"New song", "(no notification)"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2.json"));
    // Both outcomes move the file out of the inbox itself, which is why the second Poll hears
    // nothing new.
    EXPECT_TRUE(fs::exists(Inbox() / "bad" / "2.json"));
    EXPECT_TRUE(fs::exists(Inbox() / "read" / "1.json"));
    Messaging::Poll();  // each message once
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MessagingSdkTest, TheTokenIsMadeOnceAndKept) {
    Messaging::SetTokenRegistrationOnInitEnabled(true);
    Messaging::Poll();
    Messaging::Poll();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
    // Opening again announces a token once more, and it must be the same one. The subscription and
    // the enabled setting carry over, as neither is repeated here.
    Messaging::Open(folder.Path());  // the next start of the program
    Messaging::Poll();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], tokens[0]);
}

TEST(ParseMessage, TakesOnlyTextsWhereTextsBelong) {
    const auto full = engine::sdk::ParseMessage(
        R"({"notification": {"title": "t", "body": "b"}, "from": "f", "link": "l", "data": {"k": "v"}})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->from, "f");
    EXPECT_EQ(full->link, "l");
    EXPECT_EQ(full->data.size(), 1u);
    // In turn: no JSON at all, an array instead of an object, a number as sender, a number as data
    // value, and an array as data.
    for (const char* bad : {"", "[]", R"({"from": 3})", R"({"data": {"k": 1}})", R"({"data": []})"})
        EXPECT_FALSE(engine::sdk::ParseMessage(bad).has_value()) << bad;
}

}  // namespace
