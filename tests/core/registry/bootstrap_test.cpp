#include "core/registry/bootstrap.h"

#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "core/registry/startup.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;

std::vector<std::string> created;
std::vector<std::string> started;

// Takes the derived class as its parameter, so the shared Awake can record that class's own name.
template <class Self>
struct Recorded : engine::Component {
    void Awake() override { created.push_back(ShortTypeName<Self>()); }
};
// Adds the start-up hook. Services built on Recorded alone show up in created but not in started.
template <class Self>
struct RecordedWithStartup : Recorded<Self>, IStartup {
    void Startup() override { started.push_back(ShortTypeName<Self>()); }
};
// Plain objects have no Awake, so these record themselves on construction.
template <class Self>
struct RecordedPlain : engine::Object {
    RecordedPlain() { created.push_back(ShortTypeName<Self>()); }
};

struct IUserData {
    virtual ~IUserData() = default;
};
struct IAnalytics {
    virtual ~IAnalytics() = default;
};

// Stand-ins with the names and options of the game's registered services.
struct UserData : RecordedPlain<UserData>, IUserData {};
struct IronsourceBanner : Recorded<IronsourceBanner> {};
struct IronSourceInterstitial : Recorded<IronSourceInterstitial> {};
struct IronSourceRewardedVideo : Recorded<IronSourceRewardedVideo> {};
struct IronSourceService : RecordedWithStartup<IronSourceService> {};
struct FirebaseAnalyticsService : RecordedWithStartup<FirebaseAnalyticsService>, IAnalytics {};
struct FirebaseMessagingService : Recorded<FirebaseMessagingService> {};
struct FirebaseRemoteConfigService : Recorded<FirebaseRemoteConfigService> {};
struct GoogleServiceChecker : RecordedWithStartup<GoogleServiceChecker> {};
// Common base of the four platform variants. It is not registered itself, and it makes each
// variant an IAnalytics as well, which matters for the order of interface lookups.
struct AppsflyerService : IAnalytics {};
struct AppsflyerAndroidService : RecordedWithStartup<AppsflyerAndroidService>, AppsflyerService {};
struct AppsflyerWindowsService : RecordedWithStartup<AppsflyerWindowsService>, AppsflyerService {};
struct AppsflyerMacService : RecordedWithStartup<AppsflyerMacService>, AppsflyerService {};
struct AppsflyerIosService : RecordedWithStartup<AppsflyerIosService>, AppsflyerService {};
struct DownloadService : Recorded<DownloadService> {};
struct SkinManager : RecordedWithStartup<SkinManager> {};
struct CStateMachine : RecordedWithStartup<CStateMachine> {};
struct EngagementAnalyticService : RecordedPlain<EngagementAnalyticService> {};

// Order decides the sequence before table position does: DoOnMainThread at -10000 goes first
// although it is listed tenth, and UserData at 1 goes last although it is listed first. Entries
// with equal order keep their place in the table. SceneService stands for a component that the
// scene already holds, so no second one is made.
std::vector<ServiceRegistration> GameTable() {
    // Builds options that differ from the defaults in the target platform alone.
    const auto on = [](std::int32_t platform) {
        InjectServiceAttribute options;
        options.TargetPlatform = platform;
        return options;
    };
    return {
        RegisterService<UserData>({.Order = 1}),
        RegisterService<IronsourceBanner>(),
        RegisterService<IronSourceInterstitial>(),
        RegisterService<IronSourceRewardedVideo>(),
        RegisterService<IronSourceService>({}, true),
        RegisterService<FirebaseAnalyticsService>({}, true),
        RegisterService<FirebaseMessagingService>({}, true),
        RegisterService<FirebaseRemoteConfigService>({}, true),
        RegisterService<GoogleServiceChecker>({}, true),
        RegisterService<DoOnMainThread>({.Order = -10000}),
        RegisterService<ConfigurationService>(),
        RegisterService<AppsflyerAndroidService>(on(Platform::kAndroid), true),
        RegisterService<AppsflyerWindowsService>(on(Platform::kWindowsEditor), true),
        RegisterService<AppsflyerMacService>(on(Platform::kMacOSEditor), true),
        RegisterService<AppsflyerIosService>(on(Platform::kIPhone), true),
        RegisterService<DownloadService>(),
        RegisterService<SkinManager>({}, true),
        SceneService<CStateMachine>(true),
        RegisterService<EngagementAnalyticService>(),
    };
}

// Loads a scene whose root carries the registry, with a state machine placed on a child object.
// The table and platform members supply the registry's settings.
class BootstrapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        created.clear();
        started.clear();
        // The callback runs when the scene loads, not here, so it sees whatever table a test has
        // put in place by then.
        engine.scenes().Register("bootstrap", 0, [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateGameObject("Bootstrap");
            Bootstrap& registry = root.AddComponent<Bootstrap>();
            // The settings are filled in after the component is added, so the registry must not
            // read them until the scene has been built.
            registry.registeredServices = table;
            registry.runningPlatform = platform;
            root.CreateChild("StateMachine").AddComponent<CStateMachine>();
        });
        engine.scenes().Register("menu", 1,
                                 [](engine::Scene& scene) { scene.CreateGameObject("menu"); });
    }
    void LoadBootstrap() {
        // Loading is asynchronous: the registry and its services do not exist until frames have
        // run.
        engine.scenes().LoadSceneAsync("bootstrap");
        engine.RunFrames(2);
    }
    std::vector<ServiceRegistration> table = GameTable();
    std::int32_t platform = Platform::kRunning;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(BootstrapTest, CreatesTheTableInOrderThenStartsTheStartupServices) {
    LoadBootstrap();
    // DoOnMainThread is not a recording type, so it is missing from this list and is checked
    // through its log line below. Of the four attribution services only the Windows one appears,
    // as the platform is left at kRunning.
    EXPECT_EQ(created,
              (std::vector<std::string>{
                  "CStateMachine",  // the scene's own, woken with the scene
                  "IronsourceBanner", "IronSourceInterstitial", "IronSourceRewardedVideo",
                  "IronSourceService", "FirebaseAnalyticsService", "FirebaseMessagingService",
                  "FirebaseRemoteConfigService", "GoogleServiceChecker", "AppsflyerWindowsService",
                  "DownloadService", "SkinManager", "EngagementAnalyticService", "UserData"}));
    // Start-up follows the table and not the order of waking: CStateMachine woke first but is
    // started last, after SkinManager. Services without IStartup are passed over.
    EXPECT_EQ(started, (std::vector<std::string>{"IronSourceService", "FirebaseAnalyticsService",
                                                 "GoogleServiceChecker", "AppsflyerWindowsService",
                                                 "SkinManager", "CStateMachine"}));
    EXPECT_TRUE(log.Contains("Inject DoOnMainThread"));
    EXPECT_NE(engine.Find("IronSourceService"), nullptr);
}

// Asks for the queue in its own Awake, the earliest moment at which another service could need it.
struct QueueProbe : engine::Component {
    // Static because the registry creates the probe and the test holds no pointer to it.
    static inline bool queueExisted = false;
    void Awake() override { queueExisted = Bootstrap::GetService<DoOnMainThread>() != nullptr; }
};

TEST_F(BootstrapTest, DoOnMainThreadIsCreatedBeforeEveryOtherService) {
    // The probe is listed first, so it is the order value and not the table position that puts the
    // queue ahead.
    table = {RegisterService<QueueProbe>(), RegisterService<DoOnMainThread>({.Order = -10000})};
    LoadBootstrap();
    EXPECT_TRUE(QueueProbe::queueExisted);
}

TEST_F(BootstrapTest, EachPlatformGetsItsOwnAttributionServiceAlone) {
    struct Case {
        std::int32_t platform;
        const char* attribution;
    };
    for (const Case& c : {Case{Platform::kAndroid, "AppsflyerAndroidService"},
                          Case{Platform::kWindowsEditor, "AppsflyerWindowsService"},
                          Case{Platform::kMacOSEditor, "AppsflyerMacService"},
                          Case{Platform::kIPhone, "AppsflyerIosService"}}) {
        created.clear();
        started.clear();
        // A new engine for each platform, so a registry and its services end with their own pass.
        engine::Engine own;
        // Capturing by reference is sound because the scene is built inside RunFrames below, while
        // c is still in scope.
        own.scenes().Register("bootstrap", 0, [&](engine::Scene& scene) {
            Bootstrap& registry = scene.CreateGameObject("Bootstrap").AddComponent<Bootstrap>();
            registry.registeredServices = table;
            registry.runningPlatform = c.platform;
        });
        own.scenes().LoadSceneAsync("bootstrap");
        own.RunFrames(2);
        // Keeps the attribution names alone, since the rest of the table is created on each pass
        // too.
        const auto attribution = [](const std::vector<std::string>& names) {
            std::vector<std::string> found;
            for (const std::string& name : names) {
                if (name.starts_with("Appsflyer")) found.push_back(name);
            }
            return found;
        };
        // Comparing with a list of one name proves both that the right variant is there and that
        // the other three are not.
        EXPECT_EQ(attribution(created), std::vector<std::string>{c.attribution});
        EXPECT_EQ(attribution(started), std::vector<std::string>{c.attribution});
    }
}

TEST_F(BootstrapTest, InterfacesResolveToTheFirstServiceImplementingThem) {
    LoadBootstrap();
    // The attribution service is an IAnalytics too, but comes later.
    EXPECT_NE(dynamic_cast<FirebaseAnalyticsService*>(Bootstrap::GetService<IAnalytics>()),
              nullptr);
    EXPECT_NE(dynamic_cast<UserData*>(Bootstrap::GetService<IUserData>()), nullptr);
    EXPECT_NE(Bootstrap::GetService<ConfigurationService>(), nullptr);
    struct NotRegistered {
        virtual ~NotRegistered() = default;
    };
    // A type that no service implements gives null, not an error.
    EXPECT_EQ(Bootstrap::GetService<NotRegistered>(), nullptr);
}

TEST_F(BootstrapTest, AServicePlacedUnderTheRegistryIsFoundBeforeACreatedOne) {
    // RegisterService is used here instead of SceneService, so a second state machine is created
    // next to the scene's own, which makes two in all.
    table = {RegisterService<CStateMachine>({}, true)};
    LoadBootstrap();
    EXPECT_EQ(created.size(), 2u);
    CStateMachine* found = Bootstrap::GetService<CStateMachine>();
    ASSERT_NE(found, nullptr);
    // The name is that of the child object made in SetUp, which shows that the lookup returned the
    // placed one.
    EXPECT_EQ(found->gameObject().name(), "StateMachine");
    EXPECT_EQ(started, std::vector<std::string>{"CStateMachine"});  // the first one only
}

TEST_F(BootstrapTest, DisabledServicesAreNeverCreated) {
    table = {RegisterService<DownloadService>({.Enable = false}), RegisterService<SkinManager>()};
    LoadBootstrap();
    EXPECT_EQ(Bootstrap::GetService<DownloadService>(), nullptr);
    EXPECT_NE(Bootstrap::GetService<SkinManager>(), nullptr);
}

TEST_F(BootstrapTest, ServicesAndTheRegistryOutliveSceneChanges) {
    LoadBootstrap();
    engine.scenes().LoadSceneAsync("menu");
    engine.RunFrames(2);
    // The old scene must be gone first, or the lookups below would prove nothing about outliving
    // it.
    ASSERT_EQ(engine.scenes().GetSceneByName("bootstrap"), nullptr);
    EXPECT_NE(Bootstrap::GetService<IronSourceService>(), nullptr);
    // This one was placed in the scene under the registry's object, and it survives together with
    // that object.
    EXPECT_NE(Bootstrap::GetService<CStateMachine>(), nullptr);
    EXPECT_NE(Bootstrap::GetService<IUserData>(), nullptr);
    EXPECT_EQ(started.size(), 6u);  // start-up ran once
}

TEST_F(BootstrapTest, NoRegistryMeansNoServices) {
    // Asking before a registry exists is allowed and gives null.
    EXPECT_EQ(Bootstrap::GetService<IUserData>(), nullptr);
    LoadBootstrap();
    ASSERT_NE(Bootstrap::Instance(), nullptr);
    engine.Destroy(Bootstrap::Instance()->gameObject());
    // The step lets the destruction take effect before the static instance is read again.
    engine.Step();
    EXPECT_EQ(Bootstrap::Instance(), nullptr);
    EXPECT_EQ(Bootstrap::GetService<IUserData>(), nullptr);
}

}  // namespace
