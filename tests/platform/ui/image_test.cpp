#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

float Area(const UiMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(ImageFill, AmountIsClampedToZeroToOne) {
    struct Case {
        float set, read;
    };
    const Case cases[] = {{-0.5f, 0},
                          {0.3f, 0.3f},
                          {1.7f, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    Image image;
    for (const Case c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << c.set;
    }
}

class FilledImage : public ::testing::Test {
  protected:
    FilledImage() { image.type = ImageType::Filled; }
    UiMesh Mesh() const { return BuildImageMesh(image, rect); }

    Image image;
    const Rect rect{-50, -50, 100, 100};
};

TEST_F(FilledImage, RadialFillCoversItsShareOfTheRect) {
    image.fillMethod = FillMethod::Radial360;
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image.SetFillAmount(amount);
        EXPECT_NEAR(Area(Mesh()), amount * 10000, 1e-2f) << amount;
    }
    image.SetFillAmount(0);
    EXPECT_TRUE(Mesh().vertices.empty());
}

TEST_F(FilledImage, ClockwiseHalfFromTheBottomIsTheLeftHalf) {
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = static_cast<int>(Origin360::Bottom);
    image.SetFillAmount(0.5f);
    for (const UiVertex& v : Mesh().vertices)
        EXPECT_LE(v.position.x, 1e-4f);
    image.fillClockwise = false;
    for (const UiVertex& v : Mesh().vertices)
        EXPECT_GE(v.position.x, -1e-4f);
}

TEST_F(FilledImage, HorizontalFillFromTheRightKeepsTheRightStripAndItsTextureCoordinates) {
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = static_cast<int>(OriginHorizontal::Right);
    image.SetFillAmount(0.25f);
    const UiMesh mesh = Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 25);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.75f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 50);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1);
}

TEST(ImageAspect, PreservedAspectFitsTheSpriteInsideTheRect) {
    Image image;
    image.sprite = std::make_shared<Sprite>();
    image.sprite->rect = {0, 0, 200, 100};  // 2:1
    image.preserveAspect = true;
    const UiMesh mesh = BuildImageMesh(image, {-50, -50, 100, 100});
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 50);
}

}  // namespace
}  // namespace engine::ui
