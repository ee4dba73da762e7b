// What starting a song leads to from the song lists, beyond the transition table.

#include "flow_fixture.h"

namespace states_test {
namespace {

using SongListStateTest = FlowTest;

// "free" has type 0 in the catalogue, and that alone opens it: the store still calls the song
// locked. No frame runs between the tap and the check, so the start happens within the tap.
TEST_F(SongListStateTest, ADefaultSongStartsThoughTheStoreDoesNotListIt) {
    ASSERT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Free"));
    TapSong("free");
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_EQ(userData().CurrentSong(), Song("free"));
    EXPECT_TRUE(log.Contains("UNLOCK TYPE: Default"));
}

TEST_F(SongListStateTest, ALockedAdsSongListedAsUnlockedStartsWithoutAVideo) {
    // The store goes by the song's name, "Unlocked Ads", while the taps and the catalogue lookup
    // use its id, "unlocked_ads". Mixing them up would leave the song locked.
    CustomUserData::SaveSongUnlocked("Unlocked Ads");
    TapSong("unlocked_ads");
    EXPECT_EQ(Current(), "StatePlay");
}

// The first tap earns the claim through a video. The second is checked without letting time pass,
// so a second video would show here as StateAds.
TEST_F(SongListStateTest, ASongClaimedEarlierInTheProcessStartsAtOnce) {
    TapSong("locked");
    Settle();
    ASSERT_EQ(Current(), "StatePlay");
    EXPECT_EQ(userData().GetClaim("locked"), 1);
    machine->GoHome();
    Settle();
    TapSong("locked");
    EXPECT_EQ(Current(), "StatePlay") << "no second video";
}

TEST_F(SongListStateTest, AVideoClosedBeforeItsRewardClaimsNothing) {
    TapSong("locked");
    engine.Step();  // the ads scene loads and the video is asked for
    ASSERT_EQ(Current(), "StateAds");
    video().onVideoAdsClosedEvent().Invoke();
    video().onVideoAdRewardedEvent().Invoke("DefaultRewardedVideo", "Virtual Item", 1);
    EXPECT_EQ(Current(), "StateHome");
    Settle();  // the stand-in's own outcome of that video reaches nobody now
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_FALSE(userData().GetClaim("locked").has_value());
    EXPECT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Locked"));
    EXPECT_EQ(video().onVideoAdRewardedEvent().size(), 0u);
}

// The claim is an optional amount, so a claim of 0 is different from no claim. Testing the amount
// for being above zero would refuse this song.
TEST_F(SongListStateTest, ARewardOfNothingStillClaimsTheSongAndStartsIt) {
    TapSong("locked");
    engine.Step();
    video().onVideoAdRewardedEvent().Invoke("Placement", "Gems", 0);
    EXPECT_EQ(Current(), "StateHome");
    engine.RunFrames(2);  // the claim waits one frame
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_EQ(userData().GetClaim("locked"), 0);
}

// "gift" has type 5, which is neither free, opened by a video nor the own-song entry, so the tap
// must leave the home screen in place and log an error.
TEST_F(SongListStateTest, AnotherLockedConditionIsUnsupported) {
    TapSong("gift");
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported"));
}

TEST_F(SongListStateTest, TheOwnSongEntryWithoutAVideoOnlyLogs) {
    SetVideoMode(VideoAdsMode::unavailable);
    TapSong("your_songs");
    Settle();
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_TRUE(log.Contains("UNLOCK TYPE: YourSong"));
    EXPECT_TRUE(log.Contains("YOUR SONG CLICKED"));
    EXPECT_FALSE(log.Contains("ADS AVAILABLE"));
}

TEST_F(SongListStateTest, TheOwnSongEntryHandsItsIntentToTheImportASecondOfRealTimeLater) {
    IntentPtr handed;
    State<StateHome>().yourSongChoosed = [&](IntentPtr intent) { handed = std::move(intent); };
    // With the time scale at zero, only a delay that counts real time can run out. It must still
    // be waiting after 0.9 seconds and be over after 0.9 + 0.2 = 1.1.
    engine.SetTimeScale(0);
    TapSong("your_songs");
    engine.RunFor(0.9);
    EXPECT_EQ(handed, nullptr);
    engine.RunFor(0.2);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(Current(), "StateAds");
    // The import gets the very object that the video's state holds, not a copy with the same
    // contents.
    EXPECT_EQ(machine->CurrentState()->IntentData(), handed);
    EXPECT_EQ(handed->getObject<ISongData>(IntentKeys::SONG_DATA), Song("your_songs"));
    EXPECT_EQ(handed->getString(IntentKeys::CONTEXT_SCREEN), "home");
    EXPECT_EQ(handed->getString(IntentKeys::CONTEXT_TYPE), "unlocksong");
}

// The own-song import, which holds the entry's intent, starts that run; the entry's reward
// must not start the entry again, or every video would be followed by another.
TEST_F(SongListStateTest, TheOwnSongEntrysRewardShowsNoFurtherVideo) {
    TapSong("your_songs");
    engine.RunFor(1.1);
    ASSERT_EQ(Current(), "StateAds");
    Settle();  // the video pays and pops back
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_EQ(userData().GetClaim("your_songs"), 1);
    // Longer than the entry's delay of one second, so an entry started again by the reward would
    // have left the home screen for its next video by now.
    Settle();
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_EQ(machine->HistorySize(), 0u);
}

// The own-song entry's second before its video belongs to the screen it was pressed on: a second
// press waits with the first, and whatever leaves the screen in that second drops the video.
TEST_F(SongListStateTest, TheOwnSongEntrysVideoComesOnceAndOnlyToTheScreenItWasPressedOn) {
    // Each case presses the entry, does something else half a second later, and compares the full
    // list of transitions, so a video that comes and goes again is noticed as well.
    struct Case {
        const char* road;
        std::function<void()> then;  // half a second after the press
        std::vector<std::string> transitions;
        const char* state;  // at the end
        int handed;         // intents the import got
    };
    const Case cases[] = {
        {"pressed again",
         [&] { TapSong("your_songs"); },
         {"push StateAds", "pop StateHome 1000"},
         "StateHome",
         1},
        {"a song started", [&] { TapSong("free"); }, {"change StatePlay"}, "StatePlay", 0},
        {"the settings opened and closed",
         [&] {
             Screen<HomeUI>().UI_SettingClick();
             engine.RunFor(0.2);
             Screen<SettingController>().Back();
         },
         {"push StateSetting", "pop StateHome"},
         "StateHome",
         0},
        {"a locked song's video",
         [&] { TapSong("locked"); },
         {"push StateAds", "pop StateHome 1000", "change StatePlay"},
         "StatePlay",
         0},
    };
    // The cases share one machine and one set of user data. The locked song comes last because its
    // video claims it: a later case that tapped it would start it without a video.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        machine->GoHome();
        Settle();
        ASSERT_EQ(Current(), "StateHome");
        int handed = 0;
        State<StateHome>().yourSongChoosed = [&](const IntentPtr&) { ++handed; };
        std::vector<std::string> transitions;
        const int watching = machine->onTransition.Subscribe([&](const StateTransition& t) {
            // Indexed by the value of the operation, so the order must follow that enumeration. A
            // paid video reads "pop StateHome 1000": the operation, the state returned to and the
            // result code, which is left off when there is none.
            const char* ops[] = {"change", "push", "pop"};
            const std::string name = engine::di::DemangledName(typeid(t.state));
            transitions.push_back(std::string(ops[static_cast<int>(t.op)]) + " " +
                                  name.substr(name.rfind("::") + 2) +
                                  (t.code ? " " + std::to_string(*t.code) : ""));
        });
        TapSong("your_songs");
        engine.RunFor(0.5);
        c.then();
        // Covers the rest of the first second and also a full second from the later action, so a
        // delay wrongly started by a second press would end within this time and show up as
        // another video.
        engine.RunFor(3);
        machine->onTransition.Unsubscribe(watching);
        EXPECT_EQ(transitions, c.transitions);
        EXPECT_EQ(Current(), c.state);
        EXPECT_EQ(handed, c.handed);
        // The callback refers to this round's counter, so it is removed before the counter goes
        // out of scope. The transition listener is unsubscribed above for the same reason.
        State<StateHome>().yourSongChoosed = nullptr;
    }
}

TEST_F(SongListStateTest, TheVideoIsReportedWithTheSongAndTheScreenItCameFrom) {
    // Starts the song directly on the machine, because only the way to the result screen is
    // needed. The locked song is then tapped there and not at home, so the reported screen must be
    // "result".
    machine->ChangeState<StatePlay>([&] {
        auto intent = std::make_shared<StateIntentData>();
        intent->putData(IntentKeys::SONG_DATA, Song("free"));
        return intent;
    }());
    Settle();
    game().finish = true;
    Settle();
    TapSuggestion("locked");
    engine.Step();
    const Kivomar::HarborSDK::AdsContext& context = video().Context();
    EXPECT_EQ(context.SongId, "locked");
    EXPECT_EQ(context.SongName, "Locked");
    EXPECT_EQ(context.Level, 2);
    EXPECT_EQ(context.Screen, "result");
    EXPECT_EQ(context.Type, "unlocksong");
}

}  // namespace
}  // namespace states_test
