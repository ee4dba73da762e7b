/*
 * Runs the messaging layer on a real folder: a test drops files into the inbox, calls Poll, then
 * checks what the subscribers heard, what was logged and where the files ended up. Messaging keeps
 * its state in statics, so the fixture resets it on both sides of each test and must open the
 * folder before it polls. Received titles and tokens are collected in the fixture's vectors. The
 * last test calls the message parser directly, without the inbox.
 */
#include "platform/sdk/messaging.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
        // The handlers capture this and write to the fixture's vectors. They hang on static state
        // that outlives the fixture, so the destructor resets that state while the vectors still
        // exist.
        Messaging::MessageReceived().Subscribe([this](const engine::sdk::Message& m) {
            // A message with no notification part still leaves an entry, so data-only messages
            // show up in the count and the order.
            heard.push_back(m.notification ? m.notification->title : "(no notification)");
        });
        Messaging::TokenReceived().Subscribe([this](const std::string& t) { tokens.push_back(t); });
    }
    ~MessagingSdkTest() override { Messaging::ResetStaticState(); }

    fs::path Inbox() const { return folder.Path() / Messaging::kInbox; }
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
    // The comparison covers order as well: 1.json is heard before 3.json, and the bad file between
    // them stops neither.
    EXPECT_EQ(heard, (std::vector<std::string>{"New song", "(no notification)"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2.json"));
    EXPECT_TRUE(fs::exists(Inbox() / "bad" / "2.json"));
    EXPECT_TRUE(fs::exists(Inbox() / "read" / "1.json"));
    Messaging::Poll();  // each message once
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MessagingSdkTest, AFileNameAlreadyReadOrSetAsideKeepsBothFiles) {
    // Every poll empties the inbox, so each round can deliver the same names again. The clash
    // comes at the move: round two finds read/1.json taken and uses 1.json.2, round three uses
    // 1.json.3.
    for (int round = 0; round < 3; ++round) {
        Deliver("1.json", R"({"notification": {"title": "New song"}})");
        Deliver("2.json", "not json");
        Messaging::Poll();
    }
    EXPECT_EQ(heard.size(), 3u);
    for (const char* kept : {"read/1.json", "read/1.json.2", "read/1.json.3", "bad/2.json",
                             "bad/2.json.2", "bad/2.json.3"})
        EXPECT_TRUE(fs::exists(Inbox() / kept)) << kept;
}

// What sits in the data directory is outside input: a huge or endless file must neither be
// read whole nor stop the game.
TEST_F(MessagingSdkTest, AHugeMessageIsSetAsideAndAPipeAsTheTokenDoesNotHang) {
    fs::create_directories(Inbox());
    std::ofstream(Inbox() / "huge.json").put('{');
    // Sets the length to 1 GiB without writing that much data, so the test stays quick while a
    // reader that trusts the size would not.
    fs::resize_file(Inbox() / "huge.json", 1ull << 30);
    // A plain blocking open of a pipe for reading waits until somebody opens it for writing, and
    // here nobody does.
    ASSERT_EQ(::mkfifo((folder.Path() / Messaging::kTokenFile).c_str(), 0600), 0);
    // Without this the poll might have no reason to look for a token, and the pipe would go
    // untested.
    Messaging::SetTokenRegistrationOnInitEnabled(true);
    Messaging::Poll();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(fs::exists(Inbox() / "bad" / "huge.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "messaging_token: cannot keep"));
}

// A file the game may not move (a read-only inbox) is handled once, not at every poll, and
// nothing claims it was moved. Run as an ordinary user: root may move anything.
TEST_F(MessagingSdkTest, AFileThatCannotBeMovedIsHandledOnce) {
    Deliver("1.json", R"({"notification": {"title": "Once"}})");
    Deliver("2.json", "not json");
    // The block runs in a child process, so the dropped user id and the entries added to heard
    // never reach the parent. Exit code 10 or 11 means the switch of user failed, 1 that the
    // behaviour was wrong, and 0 is the pass.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0) {
                // Ownership is handed over while the process is still root, since the new user
                // could not do it. The group changes before the user for the same reason: after
                // setuid the right to change the group is gone.
                fs::path dir = Inbox();
                for (const fs::path& p : {folder.Path(), dir, dir / "1.json", dir / "2.json"})
                    if (::chown(p.c_str(), 65534, 65534) != 0) std::_Exit(10);
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(11);
            }
            fs::permissions(Inbox(), fs::perms::owner_read | fs::perms::owner_exec);
            engine::LogCapture quiet;
            for (int poll = 0; poll < 4; ++poll)
                Messaging::Poll();
            const bool once = heard == std::vector<std::string>{"Once"};
            const bool honest = quiet.Count(engine::LogLevel::Warning) == 2 &&
                                !quiet.Contains("; moved to") &&
                                quiet.Contains("1.json: cannot be moved");
            std::_Exit(once && honest ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The child changed the permissions of the real folder on disk, so they are restored here to
    // let the temporary directory be deleted.
    fs::permissions(Inbox(), fs::perms::owner_all);
}

TEST_F(MessagingSdkTest, TheTokenIsMadeOnceAndKept) {
    Messaging::SetTokenRegistrationOnInitEnabled(true);
    Messaging::Poll();
    Messaging::Poll();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
    // Opening again announces the token a second time, so the count goes from 1 to 2. Equal texts
    // show that it was read back and not made anew.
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
    // In turn: no JSON at all, an array at the top, a number as the sender, a number as a data
    // value, and an array where the data object belongs. One wrong type rejects the whole message.
    for (const char* bad : {"", "[]", R"({"from": 3})", R"({"data": {"k": 1}})", R"({"data": []})"})
        EXPECT_FALSE(engine::sdk::ParseMessage(bad).has_value()) << bad;
}

}  // namespace
