/*
 * Checks the meshes that graphics build and what mesh effects make of them, partly by reading
 * vertices and partly by counting pixels. The images are plain colours or a small framed sprite,
 * so the expected counts follow from their sizes. Vertex positions are relative to the centre of
 * the graphic.
 */
#include "engine/ui/graphics/Shadow.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Graphics = CanvasFixture;

/// Three by three pixels: a red rim around a blue centre.
std::shared_ptr<Sprite> FramedSprite() {
    const auto texture = New<Texture2D>(3, 3);
    std::vector<Color32> pixels(9, {255, 0, 0});
    // Index 4 is the middle of the three rows of three, so it is the centre however the rows are
    // ordered.
    pixels[4] = {0, 0, 255};
    texture->SetPixels(0, 0, 3, 3, pixels);
    texture->filterMode = FilterMode::Point;
    // The border is one pixel on each side. At 10 pixels per unit, a pixel of the sprite comes out
    // 10 wide on the canvas, so the whole sprite is 30 wide and its border 10.
    return Sprite::Create(texture, {0, 0, 3, 3}, Vector2(0.5f), 10, Vector4(1));
}

std::vector<Vector2> PositionsOf(const Ref<Graphic>& graphic) {
    // Meshes are built when canvases update, so without this the vertices could predate the last
    // change.
    Canvas::ForceUpdateCanvases();
    std::vector<Vector2> positions;
    for (const Vertex& vertex : graphic->GetCanvasRenderer()->Vertices()) positions.emplace_back(vertex.position);
    return positions;
}

TEST_F(Graphics, AnImageRunsClockwiseFromTheLowerLeftAndMayKeepItsAspect) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 40});
    EXPECT_THAT(PositionsOf(image),
                ElementsAre(Vector2(-50, -20), Vector2(-50, 20), Vector2(50, 20), Vector2(50, -20)));
    // Two triangles that share the diagonal from the lower left to the upper right, both in the
    // same clockwise sense.
    EXPECT_TRUE(std::ranges::equal(image->GetCanvasRenderer()->Indices(), std::array{0u, 1u, 2u, 2u, 3u, 0u}));
    image->SetSprite(FramedSprite());
    // The sprite is square, so in 100 by 40 it gets 40 by 40 around the centre, with its upper
    // right corner at (20, 20).
    image->SetPreserveAspect(true);
    EXPECT_THAT(PositionsOf(image)[2], IsNear(Vector2(20, 20)));
    image->SetNativeSize();
    EXPECT_THAT(image->GetRect().Size(), IsNear(Vector2(30)));
}

TEST_F(Graphics, ASlicedImageKeepsItsBorderUnlessThereIsNoRoom) {
    const auto image = AddAt<Image>(canvas, {0, 0, 150, 60});
    image->SetSprite(FramedSprite());
    image->SetImageType(ImageType::Sliced);
    // A border of 10 on each side leaves 150 - 20 by 60 - 20 for the centre.
    EXPECT_EQ(CountPixels(*Screenshot(), {0, 0, 200, 200}, IsColor("blue")), 130 * 40);
    image->SetFillCenter(false);
    EXPECT_EQ(CountPixels(*Screenshot(), {0, 0, 150, 60}, IsColor("black")), 130 * 40);
    // A height of 8 is less than the two borders of 10 need. They must shrink to share it, with no
    // centre left and nothing sticking out.
    image->GetRectTransform()->SetOffsetMax({150, 8});
    EXPECT_EQ(CountPixels(*Screenshot(), {0, 0, 200, 200}, IsColor("red")), 150 * 8);
}

TEST_F(Graphics, AFilledImageGrowsFromItsOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        /// At the upper, right, lower and left edge, two points each, clockwise from the upper left.
        std::string covered;
    };
    using enum FillMethod;
    // In the first row the left half is filled, which covers the left point of the upper and of
    // the lower edge and both on the left edge. In the row with 0.375, the fill runs 135 degrees
    // clockwise from the top and ends at the lower right corner, so it takes one upper point and
    // both on the right.
    const Case cases[] = {
        {Horizontal, 0, true, 0.5f, "#....###"},   {Horizontal, 1, true, 0.2f, "..##...."},
        {Vertical, 1, true, 0.5f, "###....#"},     {Radial90, 0, true, 0.5f, "##....##"},
        {Radial90, 1, false, 0.5f, "....####"},    {Radial180, 0, true, 0.5f, "#....###"},
        {Radial180, 1, false, 0.5f, "...####."},   {Radial360, 2, true, 0.375f, ".###...."},
        {Radial360, 1, false, 0.875f, "###.####"}, {Radial360, 0, true, 0, "........"},
    };
    // The points keep clear of the middle lines and the diagonals, where the edges of these fills
    // run, so rounding can't decide a result.
    const Vector2Int probes[] = {{30, 90}, {70, 90}, {90, 70}, {90, 30}, {70, 10}, {30, 10}, {10, 30}, {10, 70}};
    const auto image = AddBox(canvas, "red");
    image->SetImageType(ImageType::Filled);
    for (const Case& fill : cases) {
        image->SetFillMethod(fill.method);
        image->SetFillOrigin(fill.origin);
        image->SetFillClockwise(fill.clockwise);
        image->SetFillAmount(fill.amount);
        const auto picture = Screenshot();
        std::string covered;
        for (const Vector2Int& probe : probes) covered += picture->GetPixel(probe.x, probe.y).r ? '#' : '.';
        EXPECT_EQ(covered, fill.covered) << "case " << &fill - cases;
        // The eight points give the shape and this the amount: the box has 10,000 pixels, and
        // slanted edges may cost or add up to 100.
        EXPECT_NEAR(CountPixels(*picture, {0, 0, 200, 200}, IsColor("red")), fill.amount * 10000, 100);
    }
}

// Doubling doesn't commute with the shift of a shadow, so the result tells which effect ran first.
class Doubler : public BaseMeshEffect {
    QZ_TYPE(Doubler, BaseMeshEffect, "Test.MeshDoubler")

public:
    void ModifyMesh(VertexHelper& mesh) override {
        for (Vertex& vertex : mesh.Vertices()) vertex.position *= 2;
    }
};

TEST_F(Graphics, ModifiersRunInComponentOrderWhileEnabled) {
    const auto image = AddBox(canvas, "#FFFFFF80");
    const auto shadow = AddBeside<Shadow>(image);
    const auto doubler = AddBeside<Doubler>(image);
    shadow->SetEffectDistance({3, -4});
    // Six vertices for the shadow, which come first so that it lies behind, and six for the image
    // itself.
    ASSERT_EQ(PositionsOf(image).size(), 12u);
    // The corner (-50, -50) is shifted to (-47, -54) and then doubled. The other order would give
    // (-97, -104).
    EXPECT_EQ(PositionsOf(image)[0], Vector2(-94, -108));
    EXPECT_EQ(PositionsOf(image)[6], Vector2(-100, -100));
    // The shadow is black at half strength and takes on the image's own alpha as well: half of
    // 0x80 is 64.
    EXPECT_EQ(image->GetCanvasRenderer()->Vertices()[0].color, Color32(0, 0, 0, 64));

    doubler->SetEnabled(false);
    DestroyImmediate(shadow);
    AddBeside<Outline>(image);
    const auto outlined = PositionsOf(image);
    // Four shifted copies and the image make 5 * 6 vertices. Indices 0, 6, 12 and 18 are the same
    // corner in each copy, one unit off along both axes; the order of the copies is left open.
    ASSERT_EQ(outlined.size(), 30u);
    EXPECT_THAT(
        (std::array{outlined[0], outlined[6], outlined[12], outlined[18]}),
        testing::UnorderedElementsAre(Vector2(-49, -49), Vector2(-49, -51), Vector2(-51, -49), Vector2(-51, -51)));
}

TEST_F(Graphics, ACopyOfADecoratedImageLooksTheSame) {
    // The image is translucent, so an outline drawn twice or not at all would change the pixels
    // below it too.
    const auto image = AddBox(canvas, "#FFFFFFC0", {20, 20, 150, 60});
    image->SetSprite(FramedSprite());
    image->SetImageType(ImageType::Sliced);
    AddBeside<Outline>(image)->SetEffectColor(Color::White());
    const auto original = Screenshot();
    const auto copy = Instantiate(image->GetGameObject(), canvas->GetTransform());
    // Removes the original so that the second picture shows the copy alone.
    DestroyImmediate(image->GetGameObject());
    EXPECT_TRUE(std::ranges::equal(Screenshot()->Pixels(), original->Pixels()));
    // The copy brings a renderer along with the other components, and the image must use that one
    // instead of adding another.
    EXPECT_EQ(copy->GetComponents<CanvasRenderer>().size(), 1u);
}

class Scripted : public MaskableGraphic {
    QZ_TYPE(Scripted, MaskableGraphic, "Test.ScriptedGraphic")

public:
    // Runs whenever the mesh is rebuilt. Set it right after adding the graphic, before the canvas
    // next updates.
    Delegate<void(VertexHelper&)> fill;

private:
    void OnPopulateMesh(VertexHelper& mesh) override { fill(mesh); }
};

TEST_F(Graphics, AFaultyOrRestlessGraphicDoesNotHoldUpTheOthers) {
    // A triangle with no vertices at all: the mesh must be refused and the others still drawn.
    AddAt<Scripted>(canvas)->fill = [](VertexHelper& mesh) { mesh.AddTriangle(0, 1, 2); };
    const auto restless = AddAt<Scripted>(canvas);
    // Asks for a rebuild during its own rebuild, which must not keep the update going for ever.
    restless->fill = [restless](VertexHelper&) { restless->SetVerticesDirty(); };
    const auto fleeting = AddAt<Scripted>(canvas);
    // Destroys itself while the update is still going through the graphics, and the next one adds
    // a graphic at that point. The update must cope with both, as the red box has to show.
    fleeting->fill = [fleeting](VertexHelper&) { DestroyImmediate(fleeting->GetGameObject()); };
    AddAt<Scripted>(canvas)->fill = [this](VertexHelper&) { AddBox(canvas, "red"); };
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
    // The complaint comes once, not again with each frame.
    EXPECT_EQ(TakeLogs("names a vertex that its mesh lacks"), 1);
}

}  // namespace
}  // namespace qz::test
