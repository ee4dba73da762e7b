#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Preferences, GlobalStoreKeepsValuesAcrossAReopenAndListsOnlyThisRunsWrites) {
    ScopedTestPreferences preferences;
    Preferences::SetInt("Gold", 10);
    Preferences::SetString("CurrentSkin", "blue");
    preferences.Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 10);
    EXPECT_TRUE(Preferences::WrittenKeys().empty());
    Preferences::SetInt("Gold", Preferences::GetInt("Gold") + 5);
    EXPECT_EQ(Preferences::WrittenKeys(), (std::map<std::string, PreferenceValue>{{"Gold", 15}}));
}

TEST(Preferences, EachTestHelperStartsFromAnEmptyStore) {
    {
        ScopedTestPreferences preferences;
        Preferences::SetInt("left over", 1);
    }
    ScopedTestPreferences preferences;
    EXPECT_FALSE(Preferences::HasKey("left over"));
}

}  // namespace
}  // namespace engine
