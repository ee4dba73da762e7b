// The asset registry: loaders fill it on demand, and releasing unused assets forgets only what a
// loader made and nothing else holds, so the next load makes it again.

#include "platform/engine/resources.h"

#include <gtest/gtest.h>

namespace {

struct Asset {
    std::string name;
};

class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() {
        resources.AddLoader<Asset>([this](const std::string& name) {
            ++loads;
            return std::make_shared<Asset>(Asset{name});
        });
    }
    engine::Resources resources;
    int loads = 0;
};

TEST_F(ResourcesTest, ReleasingForgetsOnlyLoadedAssetsNobodyHolds) {
    std::shared_ptr<Asset> held = resources.Load<Asset>("held");
    resources.Load<Asset>("dropped");
    resources.Add("added", std::make_shared<Asset>(Asset{"added"}));
    EXPECT_EQ(resources.UnloadUnused(), 1u);
    EXPECT_EQ(loads, 2);

    EXPECT_EQ(resources.Load<Asset>("held"), held) << "still held: kept";
    EXPECT_EQ(resources.Load<Asset>("added")->name, "added") << "a scene's asset stays";
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(resources.Load<Asset>("dropped")->name, "dropped");
    EXPECT_EQ(loads, 3) << "made again";

    held.reset();
    EXPECT_EQ(resources.UnloadUnused(), 2u);
    EXPECT_EQ(resources.UnloadUnused(), 0u);
}

TEST_F(ResourcesTest, AnAssetAddedOverALoadedOneStays) {
    resources.Load<Asset>("over");
    resources.Add("over", std::make_shared<Asset>(Asset{"scene's"}));
    EXPECT_EQ(resources.UnloadUnused(), 0u);
    EXPECT_EQ(resources.Load<Asset>("over")->name, "scene's");
}

}  // namespace
