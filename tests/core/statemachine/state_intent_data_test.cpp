/*
 * Checks the keyed values that an intent carries between states: what reads as empty, what a
 * repeated key does, and how numbers, texts and shared objects are kept apart when read back.
 */
#include "core/statemachine/state_intent_data.h"

#include <gtest/gtest.h>

namespace {

using Kivomar::Framework::StateIntentData;

struct Song {
    virtual ~Song() = default;
    int level = 4;
};
struct BuiltInSong : Song {};

TEST(StateIntentData, AFreshIntentReadsEmptyWithoutMakingItsMap) {
    const StateIntentData intent;
    EXPECT_FALSE(intent.getData("song_data").has_value());
    EXPECT_EQ(intent.getString("screen"), std::nullopt);
    // Checked after two failed lookups, so a read of an absent key must not add an entry.
    EXPECT_FALSE(intent.hasData());
    EXPECT_EQ(intent.Code, 0);
}

TEST(StateIntentData, ASecondPutOfAKeyReplacesTheFirst) {
    StateIntentData intent;
    intent.putData("screen", "home");
    // A literal and a std::string under one key both read back through getString.
    intent.putData("screen", std::string("result"));
    EXPECT_EQ(intent.getString("screen"), "result");
}

TEST(StateIntentData, ValuesOfAnotherKindReadAsEmpty) {
    StateIntentData intent;
    intent.putData("ads_reward_amount", 0);
    intent.putData("ads_reward_name", "coins");
    EXPECT_EQ(intent.getInt("ads_reward_amount"), 0);  // a literal 0 is a number, not a text
    EXPECT_EQ(intent.getString("ads_reward_amount"), std::nullopt);
    EXPECT_EQ(intent.getInt("ads_reward_name"), std::nullopt);
    EXPECT_EQ(intent.getObject<Song>("ads_reward_name"), nullptr);
}

TEST(StateIntentData, ObjectsAreSharedNotCopied) {
    StateIntentData intent;
    auto song = std::make_shared<BuiltInSong>();
    // Converted to the base pointer before it is stored, so the stored type matches the one asked
    // for below; the object is still a BuiltInSong.
    intent.putData("song_data", std::shared_ptr<Song>(song));
    std::shared_ptr<Song> read = intent.getObject<Song>("song_data");
    ASSERT_EQ(read.get(), song.get());
    song->level = 9;
    EXPECT_EQ(read->level, 9);
}

TEST(StateIntentData, TheDefaultAlsoStandsInForAStoredEmptyValue) {
    StateIntentData intent;
    // The key exists but holds a null pointer, which getData treats like an absent key.
    intent.putData("song_data", std::shared_ptr<Song>());
    intent.putData("screen", "home");
    const auto read = [&](const char* key) {
        // This any_cast throws if the result is not a std::string, so a null pointer handed back
        // in place of the default would fail the test.
        return std::any_cast<std::string>(intent.getData(key, std::string("fallback")));
    };
    EXPECT_EQ(read("song_data"), "fallback");
    EXPECT_EQ(read("absent"), "fallback");
    EXPECT_EQ(read("screen"), "home");
}

}  // namespace
