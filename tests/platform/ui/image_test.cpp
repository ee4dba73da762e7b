/*
 * Checks the meshes built for filled, aspect-preserving and sliced images, and the limits on the
 * fill amount. Each mesh test sets up an image, builds its mesh for a given rect, and compares
 * vertex positions, texture coordinates or total area with values worked out by hand. No engine or
 * canvas is needed, since the mesh is built from the image and the rect alone.
 */
#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// Adds up half the absolute cross product of each triangle's edges. Winding therefore does not
// matter, a gap lowers the sum and an overlap counts twice.
float Area(const UiMesh& mesh) {
    float area = 0;
    // Written as i + 2 < size so that an empty index list ends the loop at once; size - 2 would
    // wrap round in unsigned arithmetic.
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
    // NaN needs a case of its own because it compares false with both limits, so a plain clamp
    // could let it through.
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
    // Builds afresh from the image's current settings, so a test can change a property and call it
    // again.
    UiMesh Mesh() const { return BuildImageMesh(image, rect); }

    Image image;
    const Rect rect{-50, -50, 100, 100};
};

TEST_F(FilledImage, RadialFillCoversItsShareOfTheRect) {
    image.fillMethod = FillMethod::Radial360;
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image.SetFillAmount(amount);
        // The rect holds 100 × 100 = 10000 square units. An amount of 0.125 sweeps 45 degrees and
        // covers a triangle of 50 × 50 / 2 = 1250.
        EXPECT_NEAR(Area(Mesh()), amount * 10000, 1e-2f) << amount;
    }
    image.SetFillAmount(0);
    // An amount of zero must give no geometry at all, not triangles without area.
    EXPECT_TRUE(Mesh().vertices.empty());
}

TEST_F(FilledImage, ClockwiseHalfFromTheBottomIsTheLeftHalf) {
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = static_cast<int>(Origin360::Bottom);
    image.SetFillAmount(0.5f);
    // Clockwise from the bottom the sweep passes the left side and ends at the top, so no vertex
    // may lie right of the centre. Reversing the direction mirrors this.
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
    // A quarter of the 100-unit width is 25, so the strip runs from 25 to 50. Its u starts at
    // 0.75, which shows that the texture is cropped and not squeezed.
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
    // The width limits the scale to 100 / 200 = 0.5, so the sprite becomes 100 × 50 and is centred
    // vertically from -25 to 25.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 50);
}

// The x of each vertex column of a sliced mesh and the u of each (rows repeat them).
struct Columns {
    float x[4];
    float u[4];
};

TEST(ImageSliced, CornersKeepTheBorderAndTheMiddleStretches) {
    struct Case {
        const char* what;
        float rectWidth;
        float pixelsPerUnit;
        Columns expected;
    };
    // A 32-pixel sprite with an 8-pixel border all round.
    const Case cases[] = {
        {"wide rect", 200, 100, {{0, 8, 192, 200}, {0, 0.25f, 0.75f, 1}}},
        {"twice the pixels per unit: half-size corners",
         200,
         200,
         {{0, 4, 196, 200}, {0, 0.25f, 0.75f, 1}}},
        {"narrower than both borders: they shrink alike",
         10,
         100,
         {{0, 5, 5, 10}, {0, 0.25f, 0.75f, 1}}},
    };
    for (const Case& c : cases) {
        Image image;
        image.type = ImageType::Sliced;
        // The border's size in the rect is 8 × 100 / pixels per unit: 8 units at 100 and 4 at 200.
        // When the rect is only 10 wide, two borders of 8 do not fit and each shrinks to 5.
        image.sprite = Sprite::Create(std::make_shared<Texture2D>(32, 32), c.pixelsPerUnit);
        image.sprite->border = {8, 8, 8, 8};
        const Rect rect{0, 0, c.rectWidth, 100};
        const UiMesh mesh = BuildImageMesh(image, rect);
        // Four columns by four rows of shared vertices; the first four are one whole row, which
        // the loop below reads.
        ASSERT_EQ(mesh.vertices.size(), 16u) << c.what;
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(mesh.vertices[static_cast<size_t>(column)].position.x, c.expected.x[column],
                        1e-4f)
                << c.what << ", column " << column;
            // The u of the inner columns is 8 / 32 = 0.25 and 24 / 32 = 0.75 in each case, because
            // shrinking a corner does not change which texels it shows.
            EXPECT_NEAR(mesh.vertices[static_cast<size_t>(column)].uv.x, c.expected.u[column],
                        1e-4f)
                << c.what << ", column " << column;
        }
        // In the narrow case the middle column has no width, yet the corners alone must still fill
        // the rect.
        EXPECT_NEAR(Area(mesh), rect.width * rect.height, 1e-2f) << c.what << ": gaps or overlaps";
    }
}

TEST(ImageSliced, WithoutASpriteItIsAPlainQuad) {
    Image image;
    image.type = ImageType::Sliced;
    const UiMesh mesh = BuildImageMesh(image, {-50, -20, 100, 40});
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(Area(mesh), 4000, 1e-2f);
}

}  // namespace
}  // namespace engine::ui
