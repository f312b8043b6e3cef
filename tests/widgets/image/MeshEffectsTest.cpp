/*
 * Puts graphics on a canvas, adds a mesh modifier beside each, rebuilds the canvas and compares
 * the vertices that reach the renderer. Expected positions are relative to the centre of a
 * graphic, so a 100 by 100 image spans -50 to 50. After a setting is assigned as a plain field,
 * the graphic is marked dirty by hand before its mesh is read again; the setters used here lead to
 * a rebuild by themselves. A few cases call ModifyMesh on a hand-made mesh to reach shapes that an
 * image does not produce.
 */
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "widgets/image/mesh/BoxOutline.h"
#include "widgets/image/mesh/CustomNineGridUI.h"
#include "widgets/image/mesh/Gradient.h"
#include "widgets/image/mesh/Gradient2.h"
#include "widgets/image/mesh/PokerProperty.h"
#include "widgets/image/mesh/PolygonImage.h"
#include "widgets/image/mesh/UIDeformImage.h"
#include "widgets/image/mesh/UIGradient.h"

namespace qz {
namespace {

using namespace engine;
using test::AddAt;
using test::AddBeside;
using testing::ElementsAre;
using MeshEffects = test::CanvasFixture;

// Forces the pending rebuild, which would otherwise wait for a later frame, then copies the
// vertices so that the result outlives the next rebuild.
std::vector<Vertex> MeshOf(const Ref<Graphic>& graphic) {
    Canvas::ForceUpdateCanvases();
    const auto vertices = graphic->GetCanvasRenderer()->Vertices();
    return {vertices.begin(), vertices.end()};
}

/// The colour of the first vertex found at that height.
Color32 ColorAtHeight(const std::vector<Vertex>& mesh, float y) {
    for (const Vertex& vertex : mesh) {
        // The tolerance absorbs rounding in cut positions. Vertices at one height are expected to
        // share a colour, so the first match is enough.
        if (std::abs(vertex.position.y - y) < 0.01f) return vertex.color;
    }
    ADD_FAILURE() << "no vertex at " << y;
    return {};
}

// Looks at both coordinates, which a horizontal gradient needs because its colours differ along
// one height. Without a match the test is marked failed and goes on with a default colour.
Color32 ColorAt(const std::vector<Vertex>& mesh, Vector2 at) {
    for (const Vertex& vertex : mesh) {
        if (glm::distance(Vector2(vertex.position), at) < 0.01f) return vertex.color;
    }
    ADD_FAILURE() << "no vertex at " << at.x << ", " << at.y;
    return {};
}

TEST_F(MeshEffects, AMultiColourGradientCutsEachQuadIntoEqualBands) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    const auto gradient = AddBeside<UIGradient>(image);
    const auto vertical = MeshOf(image);
    // The default colours cut the quad into two bands, each made of two triangles with three
    // unshared vertices: 2 * 2 * 3 = 12.
    EXPECT_EQ(vertical.size(), 12u);  // four triangles
    EXPECT_EQ(ColorAtHeight(vertical, 50), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ColorAtHeight(vertical, 0), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(ColorAtHeight(vertical, -50), (Color32{0, 0, 0, 255}));

    // Four colours give three bands of one third each; the product of white and white is 254.
    gradient->colors = {Color::White(), Color::White(), Color::White(), Color::Black()};
    gradient->GradientType = UIGradient::Type::Horizontal;
    gradient->MultiplyColor = true;
    // The settings above were assigned without a setter, so the image has to be told that its mesh
    // is out of date.
    image->SetVerticesDirty();
    const auto horizontal = MeshOf(image);
    // Three bands of six vertices each.
    EXPECT_EQ(horizontal.size(), 18u);
    EXPECT_EQ(ColorAt(horizontal, {-50, 50}), (Color32{254, 254, 254, 254}));
    // Inner edges multiply a colour blended from the coloured start towards the far edge.
    EXPECT_EQ(ColorAt(horizontal, {50 - 100.f / 3, -50}), (Color32{253, 253, 253, 253}));
    // Multiplying touches alpha as well: black times white stays 0 in the colour channels, while
    // 255 by 255 gives an alpha of 254.
    EXPECT_EQ(ColorAt(horizontal, {50, 50}), (Color32{0, 0, 0, 254}));

    // Bands lie between neighbouring colours, so a single colour leaves none and the graphic draws
    // nothing.
    gradient->colors = {Color::White()};
    image->SetVerticesDirty();
    EXPECT_TRUE(MeshOf(image).empty());
}

TEST_F(MeshEffects, AHorizontalGradientOnATextStartsAtEveryCharactersLeftEdge) {
    const auto text = AddAt<Text>(canvas, {0, 0, 200, 50});
    text->SetText("ab");
    const auto gradient = AddBeside<UIGradient>(text);
    gradient->colors = {Color::Parse("red"), Color::Parse("blue")};
    gradient->GradientType = UIGradient::Type::Horizontal;
    const auto mesh = MeshOf(text);
    // Two characters with six vertices each, so every step of six below is one character.
    ASSERT_EQ(mesh.size(), 12u);
    for (std::size_t quad = 0; quad < mesh.size(); quad += 6) {
        // The smallest x of the six is the character's left edge. It is copied from one of them,
        // so the exact comparison below is sound for floats.
        float left = mesh[quad].position.x;
        for (std::size_t i = quad; i < quad + 6; ++i) left = std::min(left, mesh[i].position.x);
        for (std::size_t i = quad; i < quad + 6; ++i) {
            const bool isLeft = mesh[i].position.x == left;
            // Red at each left edge and blue at each right one: the gradient starts anew in every
            // character instead of running once across the text.
            EXPECT_EQ(mesh[i].color, isLeft ? Color32(255, 0, 0) : Color32(0, 0, 255)) << i;
        }
    }
}

TEST_F(MeshEffects, AStretchedStripKeepsItsEndsAndCentre) {
    const auto strip = AddAt<CustomNineGridUI>(canvas, {0, 0, 300, 20});
    // Without a texture the strip has no mesh at all.
    EXPECT_TRUE(MeshOf(strip).empty());
    strip->texture = Texture2D::White();
    strip->SetVerticesDirty();
    const auto mesh = MeshOf(strip);
    ASSERT_EQ(mesh.size(), 12u);
    std::vector<float> columns;
    std::vector<float> us;
    // Vertices come in pairs sharing an x, so a step of two visits the six columns from left to
    // right.
    for (std::size_t i = 0; i < mesh.size(); i += 2) {
        columns.push_back(mesh[i].position.x);
        us.push_back(mesh[i].uv0.x);
        EXPECT_EQ(mesh[i + 1].position.x, mesh[i].position.x);
        EXPECT_EQ(mesh[i + 1].uv0.y, 1);
    }
    // On this strip of 300 by 20 the ends are 25 wide and the centre 50, which leaves 100 on
    // either side to be stretched.
    EXPECT_THAT(columns, ElementsAre(-150, -125, -25, 25, 125, 150));
    // The stretched parts keep one u across their whole width, 0.25 on the left and 0.75 on the
    // right, so they repeat a single column of the texture.
    EXPECT_THAT(us, ElementsAre(0, 0.25f, 0.25f, 0.75f, 0.75f, 1));
    // Six columns enclose five quads, and each takes two triangles: 5 * 6 = 30 indices.
    EXPECT_EQ(strip->GetCanvasRenderer()->Indices().size(), 30u);
}

/// A 10 by 10 sprite drawn as the triangle of its lower left, lower right and upper middle points.
std::shared_ptr<Sprite> TriangleSprite() {
    // The sprite is the right half of a texture 20 wide, so a u that ignored the sprite's offset
    // would come out wrong.
    const auto sprite = Sprite::Create(New<Texture2D>(20, 10), {10, 0, 10, 10});
    sprite->polygon = {{0, 0}, {10, 0}, {5, 10}};
    sprite->polygonTriangles = {0, 2, 1};
    return sprite;
}

TEST_F(MeshEffects, APolygonImageDrawsTheSpritesOwnOutlineInTheQuad) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    image->SetSprite(TriangleSprite());
    AddBeside<UIPolygonImage>(image);
    const auto mesh = MeshOf(image);
    ASSERT_EQ(mesh.size(), 3u);
    EXPECT_EQ(Vector2(mesh[0].position), Vector2(-50, -50));
    EXPECT_EQ(Vector2(mesh[1].position), Vector2(50, -50));
    // The point (5, 10) is halfway across and at the top of the sprite, which becomes (0, 50) in
    // the centred quad.
    EXPECT_EQ(Vector2(mesh[2].position), Vector2(0, 50));
    // In the texture the same point lies at 10 + 5 = 15 of 20, hence a u of 0.75.
    EXPECT_EQ(mesh[2].uv0, Vector2(0.75f, 1));
    // The indices are the sprite's own triangle list in its own order.
    EXPECT_THAT(image->GetCanvasRenderer()->Indices(), ElementsAre(0, 2, 1));

    // A sliced image stays a rectangle; the logging form says why.
    image->SetImageType(ImageType::Sliced);
    // Four vertices mean the usual quad, although the sprite still carries its triangle.
    EXPECT_EQ(MeshOf(image).size(), 4u);
    const auto sliced = AddAt<Image>(canvas);
    sliced->SetSprite(TriangleSprite());
    sliced->SetImageType(ImageType::Sliced);
    AddBeside<PolygonImage>(sliced);
    EXPECT_EQ(MeshOf(sliced).size(), 4u);
    EXPECT_GE(TakeLogs(" PolygonImage  != Image.Type.Simple"), 1);

    // A plain quad sprite, or a mesh too small to place the polygon in, stays as it is.
    VertexHelper two;
    two.AddVert({}, {}, {});
    // Two vertices are fewer than a quad has, which an image would not hand over, so ModifyMesh is
    // called directly below.
    two.AddVert({1, 1, 0}, {}, {});
    const auto quiet = AddBeside<UIPolygonImage>(AddAt<Image>(canvas));
    quiet->GetComponent<Image>()->SetSprite(TriangleSprite());
    quiet->ModifyMesh(two);
    EXPECT_EQ(two.VertexCount(), 2);
    // This sprite was given no polygon, so there is no outline to draw.
    quiet->GetComponent<Image>()->SetSprite(Sprite::Create(New<Texture2D>(4, 4), {0, 0, 4, 4}));
    EXPECT_EQ(MeshOf(quiet->GetComponent<Image>()).size(), 4u);
}

TEST_F(MeshEffects, CornersMoveAndVerticesCarryTwoVectors) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    const auto deform = AddBeside<UIDeformImage>(image);
    // Each offset is added to one corner of the quad. Vertices run lower left, upper left, upper
    // right, lower right, so vertex 0 moves from (-50, -50) to (-55, -50).
    deform->lbTrans = {-5, 0};
    deform->ltTrans = {0, 5};
    deform->rtTrans = {5, 5};
    deform->rbTrans = {0, -5};
    // Both modifiers work on the same mesh: one moves positions, the other writes scale to uv1 and
    // uvOffset to uv2 of every vertex, and neither undoes the other.
    const auto poker = AddBeside<PokerProperty>(image);
    poker->scale = {2, 3};
    poker->uvOffset = {0.25f, 0.5f};
    const auto mesh = MeshOf(image);
    ASSERT_EQ(mesh.size(), 4u);
    EXPECT_EQ(Vector2(mesh[0].position), Vector2(-55, -50));
    EXPECT_EQ(Vector2(mesh[1].position), Vector2(-50, 55));
    EXPECT_EQ(Vector2(mesh[2].position), Vector2(55, 55));
    EXPECT_EQ(Vector2(mesh[3].position), Vector2(50, -55));
    for (const Vertex& vertex : mesh) {
        EXPECT_EQ(vertex.uv1, Vector2(2, 3));
        EXPECT_EQ(vertex.uv2, Vector2(0.25f, 0.5f));
    }
}

TEST_F(MeshEffects, AThreeColourGradientPutsTheMidColourAtItsCentre) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    // The namespace is spelled out because plugins::Gradient, tested further down, is a different
    // class.
    const auto gradient = AddBeside<qz::Gradient>(image);
    gradient->bottomColor = {0, 0, 0, 255};
    gradient->topColor = {200, 100, 0, 255};
    gradient->center = 0.25f;
    // The blend is twice the given fraction: 0.25 goes halfway from 0 to 200, giving 100, and
    // 0.125 a quarter of the way, giving 50.
    EXPECT_EQ(gradient->CenterColor(gradient->bottomColor, gradient->topColor, 0.25f), (Color32{100, 50, 0, 255}));
    EXPECT_EQ(gradient->CenterColor(gradient->bottomColor, gradient->topColor, 0.125f), (Color32{50, 25, 0, 255}));
    const auto mesh = MeshOf(image);
    EXPECT_EQ(ColorAtHeight(mesh, -50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(ColorAtHeight(mesh, 50), (Color32{200, 100, 0, 255}));

    gradient->center = 0;
    gradient->MultiplyColor = true;
    image->SetVerticesDirty();
    // With the centre at 0 the top edge takes the bottom colour, black; multiplying by the white
    // image lowers only the alpha, to 254.
    EXPECT_EQ(ColorAtHeight(MeshOf(image), 50), (Color32{0, 0, 0, 254}));

    // A mesh of one height takes the bottom colour.
    const auto flat = AddAt<Image>(canvas, {0, 0, 100, 0});
    AddBeside<qz::Gradient>(flat)->bottomColor = {1, 2, 3, 255};
    EXPECT_EQ(MeshOf(flat)[0].color, (Color32{1, 2, 3, 255}));
}

TEST_F(MeshEffects, ThePlainGradientRunsFromBottomToTopAndRebuildsWhenSet) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    const auto gradient = AddBeside<plugins::Gradient>(image);
    const auto mesh = MeshOf(image);
    EXPECT_EQ(mesh.size(), 6u);
    EXPECT_EQ(ColorAtHeight(mesh, -50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(ColorAtHeight(mesh, 50), (Color32{255, 255, 255, 255}));
    // The setter asks for the rebuild itself, so the image is not marked dirty here.
    gradient->SetTopColor({255, 0, 0, 255});
    EXPECT_EQ(ColorAtHeight(MeshOf(image), 50), (Color32{255, 0, 0, 255}));

    VertexHelper column;
    // Three heights put one vertex exactly in the middle, which the mesh of an image lacks.
    for (const float y : {0.f, 50.f, 100.f}) column.AddVert({0, y, 0}, {}, {});
    column.AddTriangle(0, 1, 2);
    gradient->SetTopColor({255, 255, 255, 255});
    gradient->ModifyMesh(column);
    // Halfway from 0 to 255 is 127.5, cut down to 127; the middle of the UIGradient above reads
    // 128 instead.
    EXPECT_EQ(column.VertexAt(1).color, (Color32{127, 127, 127, 255}));
}

TEST_F(MeshEffects, ACurveGradientFollowsItsKeysAndTakesTheStartWithoutExtent) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    const auto gradient = AddBeside<Gradient2>(image);
    gradient->SetColor(Color::Parse("red"), Color::Parse("blue"));
    auto mesh = MeshOf(image);
    // For the vertical default the first colour is at the bottom and the second at the top.
    EXPECT_EQ(ColorAtHeight(mesh, -50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ColorAtHeight(mesh, 50), (Color32{0, 0, 255, 255}));

    gradient->GradientType = Gradient2::Type::Horizontal;
    gradient->MultiplyColor = true;
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    mesh = MeshOf(image);
    // Half grey is 128 as a byte, and its product with the blue of 255 comes out as 127, one
    // lower, just as 255 by 255 gives 254.
    EXPECT_EQ(ColorAt(mesh, {50, 50}), (Color32{0, 0, 127, 254}));

    const auto thin = AddAt<Image>(canvas, {0, 0, 0, 100});
    auto& thinGradient = *AddBeside<Gradient2>(thin);
    thinGradient.GradientType = Gradient2::Type::Horizontal;
    thinGradient.SetColor(Color::Parse("lime"), Color::Parse("blue"));
    // With a width of 0 there is no range to place a vertex in, so all of them take the first
    // colour, lime.
    for (const Vertex& vertex : MeshOf(thin)) EXPECT_EQ(vertex.color, (Color32{0, 255, 0, 255}));
}

TEST_F(MeshEffects, ABoxOutlineSpreadsShadowsOnAGridUnderTheMesh) {
    const auto image = AddAt<Image>(canvas, {0, 0, 100, 100});
    const auto outline = AddBeside<BoxOutline>(image);
    outline->SetEffectColor(Color(1, 0, 0, 0.5f));
    outline->SetEffectDistance({2, 2});
    outline->SetHalfSampleCountX(2);
    auto mesh = MeshOf(image);
    // A half count of 2 gives 2 * 2 + 1 = 5 columns, and the default rows are 3. The centre of the
    // grid is the mesh itself, so 14 shadows and the original make 15 copies of six vertices.
    ASSERT_EQ(mesh.size(), 6u * 15);
    // The shadows come first, the unmoved mesh last.
    EXPECT_EQ(Vector2(mesh[0].position), Vector2(-52, -52));
    // The shadow takes the effect colour, whose alpha of 0.5 becomes 128.
    EXPECT_EQ(mesh[0].color, (Color32{255, 0, 0, 128}));
    // The second copy differs from the first only in y, so the grid is filled column by column.
    EXPECT_EQ(Vector2(mesh[6].position), Vector2(-52, -50));
    EXPECT_EQ(Vector2(mesh[14 * 6].position), Vector2(-50, -50));
    EXPECT_EQ(mesh[14 * 6].color, (Color32{255, 255, 255, 255}));

    outline->SetHalfSampleCountX(30);
    // Both counts are kept within limits: 30 is lowered to 20 here and 0 is raised to 1 below.
    EXPECT_EQ(outline->halfSampleCountX(), 20);
    outline->SetHalfSampleCountY(0);
    EXPECT_EQ(outline->halfSampleCountY(), 1);
    // Now 2 * 20 + 1 = 41 columns by 2 * 1 + 1 = 3 rows.
    EXPECT_EQ(MeshOf(image).size(), 6u * (41 * 3));
}

}  // namespace
}  // namespace qz
