/*
 * Checks the messaging service against an SDK that works on a folder: it keeps the token and the
 * topics in files and takes messages from an inbox. The tests add the service to a game object
 * directly, with no registry, step the engine to start it, and then read the files or the captured
 * log. The SDK's state is static, so the fixture opens it on a temporary folder and resets it at
 * the end.
 */
#include "services/messaging/firebase_messaging_service.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/messaging.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Kivomar::HarborSDK;
using engine::sdk::Messaging;

class MessagingServiceTest : public ::testing::Test {
  protected:
    MessagingServiceTest() {
        Messaging::ResetStaticState();
        Messaging::Open(folder.Path());
    }
    ~MessagingServiceTest() override { Messaging::ResetStaticState(); }
    // Reads the whole file; a missing file gives an empty string.
    std::string Token() const {
        std::ifstream in(folder.Path() / Messaging::kTokenFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    engine::Engine engine;
};

TEST_F(MessagingServiceTest, LogsThatATokenCameNeverTheToken) {
    engine.CreateGameObject("Messaging").AddComponent<FirebaseMessagingService>();
    engine.Step();
    EXPECT_TRUE(log.Contains("Received Registration Token"));
    // Checked first because an empty token would make the next line meaningless.
    ASSERT_EQ(Token().size(), 64u);
    EXPECT_FALSE(log.Contains(Token()));
}

TEST_F(MessagingServiceTest, AnInboxMessageIsLoggedPieceByPiece) {
    engine.CreateGameObject("Messaging").AddComponent<FirebaseMessagingService>();
    engine.Step();
    std::filesystem::create_directories(folder.Path() / Messaging::kInbox);
    // The temporary stream is closed at the end of this statement, so the message is complete on
    // disk before the engine runs on.
    std::ofstream(folder.Path() / Messaging::kInbox / "m.json")
        << R"({"notification": {"title": "New song", "body": "Harbor Lights"}, "from": "tidemark",
              "link": "tidemark://song/harbor", "data": {"song": "harbor_lights"}})";
    // The inbox is looked at once per poll interval; the extra 0.1 s makes sure that one look
    // falls inside the run.
    engine.RunFor(FirebaseMessagingService::kInboxPollSeconds + 0.1);
    for (const char* line : {"title: New song", "body: Harbor Lights", "from: tidemark",
                             "link: tidemark://song/harbor", "data:", "  song: harbor_lights"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(MessagingServiceTest, EnablingSubscribesToTheTopicOnce) {
    auto& service = engine.CreateGameObject("Messaging").AddComponent<FirebaseMessagingService>();
    engine.Step();
    service.SetEnable(true);
    // A second call must leave the file with a single line and not add the topic again.
    service.SetEnable(true);
    std::ifstream in(folder.Path() / Messaging::kTopicsFile);
    std::stringstream topics;
    topics << in.rdbuf();
    EXPECT_EQ(topics.str(), "TestTopic\n");
    EXPECT_TRUE(log.Contains("Messaging initialised; subscribed to TestTopic"));
}

}  // namespace
