/*
 * Feeds the start-up a catalogue whose only song has the number 7 for a name, and checks that the
 * flow stays in the start-up state, with the error logged.
 */
#include "flow_fixture.h"

namespace states_test {
namespace {

class BadCatalogueTest : public FlowTest {
  protected:
    BadCatalogueTest() { catalogueJson = R"({"songs": [{"name": 7}]})"; }
};

TEST_F(BadCatalogueTest, StopsTheStartUpBeforeTheHomeScreen) {
    EXPECT_EQ(Current(), "CustomStateInit");
    EXPECT_TRUE(log.Contains("fetch song list"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "songlist.json"));
    EXPECT_EQ(engine.scenes().GetSceneByName("menu"), nullptr);
}

}  // namespace
}  // namespace states_test
