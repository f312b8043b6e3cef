#include <numbers>

#include "tests/engine/ui/CanvasFixture.h"
#include "widgets/image/mesh/CircleImage.h"

namespace qz {
namespace {

using namespace engine;
using test::AddAt;
using Circles = test::CanvasFixture;

std::shared_ptr<Sprite> RedSprite() {
    const auto texture = New<Texture2D>(8, 8);
    texture->SetPixels(0, 0, 8, 8, std::vector<Color32>(64, {255, 0, 0, 255}));
    return Sprite::Create(texture, {0, 0, 8, 8});
}

/// A circle image of 100 by 100 whose centre is at (100, 100) of the screen.
Ref<CircleImage> AddCircle(const Ref<Canvas>& canvas) {
    const auto circle = AddAt<CircleImage>(canvas, {50, 50, 100, 100});
    circle->SetSprite(RedSprite());
    return circle;
}

/// Whether a press at that angle (degrees, from +x counter-clockwise) and distance from the centre hits it.
bool HitsAt(const Ref<CircleImage>& circle, float degrees, float distance) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return circle->Raycast(Vector2(100) + Vector2(std::cos(angle), std::sin(angle)) * distance, nullptr);
}

TEST_F(Circles, ADiscIsAFanThatClosesOnlyWhenWhole) {
    const auto circle = AddCircle(canvas);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(circle->GetCanvasRenderer()->Vertices().size(), 21u);
    const auto indices = circle->GetCanvasRenderer()->Indices();
    ASSERT_EQ(indices.size(), 60u);
    EXPECT_THAT(std::vector(indices.end() - 3, indices.end()), testing::ElementsAre(20, 0, 1));
    EXPECT_EQ(circle->outterVertices.size(), 20u);

    circle->fillPercent = 0.5f;
    circle->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(circle->outterVertices.size(), 10u);
    EXPECT_THAT(Vector2(circle->outterVertices[0]), test::IsNear(Vector2(50, 0)));
    const float last = 162 * std::numbers::pi_v<float> / 180;
    EXPECT_THAT(Vector2(circle->outterVertices[9]), test::IsNear(Vector2(std::cos(last), std::sin(last)) * 50.f));
    EXPECT_EQ(circle->GetCanvasRenderer()->Indices().size(), 27u);
}

TEST_F(Circles, ARingKeepsItsThicknessWithinHalfTheWidth) {
    const auto circle = AddCircle(canvas);
    circle->fill = false;
    circle->thickness = 60;
    circle->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(circle->GetCanvasRenderer()->Vertices().size(), 40u);
    EXPECT_EQ(circle->GetCanvasRenderer()->Indices().size(), 6u * 20);
    Step();
    EXPECT_EQ(circle->thickness, 50);
    circle->thickness = -3;
    Step();
    EXPECT_EQ(circle->thickness, 0);
}

TEST_F(Circles, OnlyDrawnPointsAreHit) {
    const auto circle = AddCircle(canvas);
    // Before the first mesh nothing is drawn.
    EXPECT_FALSE(HitsAt(circle, 0, 10));
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(HitsAt(circle, 45, 30));
    EXPECT_FALSE(HitsAt(circle, 45, 55));

    circle->fill = false;
    circle->thickness = 10;
    circle->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(HitsAt(circle, 45, 20));
    EXPECT_TRUE(HitsAt(circle, 45, 45));

    // A half pie: inside it, near the centre, is drawn although the chord of its rim passes above.
    circle->fill = true;
    circle->fillPercent = 0.5f;
    circle->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(HitsAt(circle, 90, 5));
    EXPECT_FALSE(HitsAt(circle, 171, 40));
    EXPECT_FALSE(HitsAt(circle, 270, 20));

    // A half arc: the band of its rim between the ends of the arc is not drawn.
    circle->fill = false;
    circle->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(HitsAt(circle, 90, 45));
    EXPECT_FALSE(HitsAt(circle, 171, 45));
    EXPECT_FALSE(HitsAt(circle, 90, 20));
    EXPECT_FALSE(HitsAt(circle, 90, 7)) << "between the chords of the two rims";

    // Without a sprite every point counts.
    circle->SetSprite(nullptr);
    EXPECT_TRUE(HitsAt(circle, 90, 20));
}

TEST_F(Circles, TheSpriteGivesTextureLayoutAndCoordinates) {
    const auto circle = AddAt<CircleImage>(canvas, {50, 50, 100, 100});
    EXPECT_EQ(circle->MainTexture(), Texture2D::White());
    EXPECT_EQ(circle->GetLayoutSizes(0).preferred, 0);
    const auto texture = New<Texture2D>(40, 20);
    circle->SetSprite(Sprite::Create(texture, {20, 0, 20, 20}, Vector2(0.5f), 200));
    EXPECT_EQ(circle->MainTexture(), texture);
    EXPECT_EQ(circle->GetLayoutSizes(0).preferred, 10);
    EXPECT_EQ(circle->GetLayoutSizes(1).flexible, -1);
    Canvas::ForceUpdateCanvases();
    const auto vertices = circle->GetCanvasRenderer()->Vertices();
    // The centre maps to the sprite's centre, the rim at +x to its right edge.
    EXPECT_THAT(vertices[0].uv0, test::IsNear(Vector2(0.75f, 0.5f)));
    EXPECT_THAT(vertices[1].uv0, test::IsNear(Vector2(1, 0.5f)));

    circle->SetSprite(RedSprite());
    const auto shot = test::Screenshot();
    EXPECT_THAT(shot->GetPixel(100, 100), test::IsColor("red"));
    EXPECT_THAT(shot->GetPixel(140, 100), test::IsColor("red"));
    EXPECT_THAT(shot->GetPixel(55, 55), testing::Not(test::IsColor("red")));
}

}  // namespace
}  // namespace qz
