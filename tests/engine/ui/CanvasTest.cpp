/*
 * Checks how canvases order, scale, place, mask, fade and batch their graphics, mostly by drawing
 * a frame and reading its pixels back. The tests hang objects under the fixture's canvas, change
 * one setting after another and look again, so a later expectation rests on the state that the
 * earlier steps left. Screen and canvas measure 200 by 200 unless a test changes that, with the
 * origin at the lower left, and a box added without an area covers the 100 by 100 there. Black is
 * what shows where nothing is drawn.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Canvases = CanvasFixture;

// Copies the list into plain pointers so that it can be compared with the results of Get(). The
// pointers own nothing, so use them before a graphic is destroyed.
std::vector<Graphic*> GraphicsOf(const Ref<Canvas>& canvas) {
    const auto graphics = canvas->Graphics();
    return {graphics.begin(), graphics.end()};
}

// Both boxes cover the same area, so the pixel at (50, 50) tells which one is drawn last.
TEST_F(Canvases, DrawAndListGraphicsInSiblingOrder) {
    const auto holder = AddAt<RectTransform>(canvas);
    const auto red = AddBox(holder, "red");
    const auto blue = AddBox(holder, "blue");
    EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
    EXPECT_LT(red->Depth(), blue->Depth());

    // Moving the object among its siblings must reorder both the list and the picture; neither box
    // is touched otherwise.
    red->GetTransform()->SetAsLastSibling();
    EXPECT_THAT(GraphicsOf(canvas), ElementsAre(blue.Get(), red.Get()));
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));

    // A disabled graphic has no place in the drawing order, which its depth reports as -1.
    red->SetEnabled(false);
    EXPECT_EQ(red->Depth(), -1);
    EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
    red->SetEnabled(true);
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));

    DestroyImmediate(red->GetGameObject());
    Step();
    EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
    // The box leaves the canvas along with its parent, so it must both vanish from the picture and
    // stop finding a canvas.
    holder->SetParent(nullptr);
    EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
    EXPECT_TRUE(blue->GetCanvas().IsNone());
}

TEST_F(Canvases, NestedOnesKeepTheirTurnUnlessTheyOverrideTheSorting) {
    const auto nested = AddAt<Canvas>(canvas);
    const auto red = AddBox(nested, "red");
    const auto blue = AddBox(canvas, "blue");
    // Without the override the order has no effect: it reads back as 0, and blue, the later
    // sibling, still covers red.
    nested->SetSortingOrder(5);
    EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
    EXPECT_EQ(nested->SortingOrder(), 0);
    EXPECT_THAT(GraphicsOf(nested), ElementsAre(red.Get()));
    EXPECT_THAT(GraphicsOf(canvas), ElementsAre(blue.Get()));

    // The 5 given above was kept, so switching the override on is enough to lift red over blue.
    nested->SetOverrideSorting(true);
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
    // Overriding the sorting doesn't make the nested canvas independent: it goes dark with the
    // outer one.
    canvas->SetEnabled(false);
    EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
    EXPECT_EQ(red->Depth(), -1);

    canvas->SetEnabled(true);
    blue->SetEnabled(false);
    // Disabling a nested canvas hides its graphics and doesn't hand them to the canvas above.
    // Destroying the component does, which is why red comes back below.
    nested->SetEnabled(false);
    EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
    DestroyImmediate(nested);
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
    EXPECT_EQ(red->GetCanvas(), canvas);
}

// The screen is 200 by 200, so the width asks for a scale of 200 / 100 = 2 and the height for 200
// / 400 = 0.5. The side of the canvas is 200 divided by the scale chosen.
TEST_F(Canvases, TheScalerFitsTheReferenceResolutionToTheScreen) {
    const auto scaler = AddBeside<CanvasScaler>(canvas);
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {100, 400};
    using enum ScreenMatchMode;
    // A match of 0 takes the width's scale 2 and gives 100, a match of 1 takes 0.5 and gives 400.
    // Halfway, the scales are blended by ratio, not by sum: the root of 2 * 0.5 is 1, which gives
    // 200, where a plain mean of 1.25 would give 160. Expand takes the smaller scale and Shrink
    // the larger.
    const std::tuple<ScreenMatchMode, float, float> cases[] = {{MatchWidthOrHeight, 0, 100},
                                                               {MatchWidthOrHeight, 0.5f, 200},
                                                               {MatchWidthOrHeight, 1, 400},
                                                               {Expand, 0, 400},
                                                               {Shrink, 0, 100}};
    for (const auto& [mode, match, side] : cases) {
        scaler->screenMatchMode = mode;
        scaler->matchWidthOrHeight = match;
        Step();
        EXPECT_THAT(canvas->GetRectTransform()->GetRect().Size(), IsNear(Vector2(side)));
        // Whatever its size in units, the scaled canvas must still end at the upper right corner
        // of the screen.
        EXPECT_THAT(canvas->GetRectTransform()->WorldCorners()[2], IsNear(Vector3(200, 200, 0)));
    }
    // The last case, Shrink, is still set. The scales are now 300 / 100 = 3 and 150 / 400 = 0.375;
    // the larger one gives 300 / 3 by 150 / 3.
    Screen::Get().SetResolution(300, 150);
    Step();
    EXPECT_THAT(canvas->GetRectTransform()->GetRect().Size(), IsNear(Vector2(100, 50)));
}

// The canvas must follow its camera, so that the box covers the same pixels under either
// projection and from a tilted, shifted viewpoint.
TEST_F(Canvases, InCameraSpaceTheyFillTheViewOfTheirCameraAlone) {
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    const auto box = AddBox(canvas, "red", {20, 40, 60, 30});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The flag doubles as the height, 0 or 1, so the camera also moves between the passes and
        // the canvas has to be placed anew.
        camera->GetTransform()->SetPositionAndRotation({3, orthographic, -7}, FromEuler({10, 40, 0}));
        const auto picture = Screenshot();
        EXPECT_EQ(CountPixels(*picture, {20, 40, 60, 30}, IsColor("red")), 60 * 30);
        // The same count over the whole screen shows that nothing red lies outside the box.
        EXPECT_EQ(CountPixels(*picture, {0, 0, 200, 200}, IsColor("red")), 60 * 30);
        // The result is relative to the centre of the box, which is at (20 + 30, 40 + 15) = (50,
        // 55). The point (60, 50) is therefore 10 to the right and 5 below.
        const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*box->GetRectTransform(), {60, 50},
                                                                                    canvas->EventCamera());
        EXPECT_LT(glm::distance(local.value(), Vector2(10, -5)), 0.05f);
    }
    // The mask 2 has bit 1 alone, so the camera no longer draws the layer that the canvas is on.
    camera->cullingMask = 2;
    EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
}

TEST_F(Canvases, InWorldSpaceTheyStayWhereTheyArePut) {
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    // This is half the height of the view, so 400 units fall on 200 pixels and a unit takes half a
    // pixel. The canvas, centred at 100 units from the middle, spans the pixels 100 to 200, and
    // its box of 100 units becomes 50 pixels wide.
    camera->orthographicSize = 200;
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->GetTransform()->SetPosition({100, 100, 10});
    AddBox(canvas, "red");
    EXPECT_EQ(CountPixels(*Screenshot(), {100, 100, 100, 100}, IsColor("red")), 50 * 50);
}

TEST_F(Canvases, GroupAlphaMultipliesDownAndStillBlocksRaysAtZero) {
    const auto outer = AddBeside<CanvasGroup>(canvas);
    // A canvas with its own sorting stands between the two groups to show that it doesn't cut the
    // alpha off.
    const auto sorted = AddAt<Canvas>(canvas);
    sorted->SetOverrideSorting(true);
    const auto box = AddBox(sorted, "white");
    const auto inner = AddBeside<CanvasGroup>(box);
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.5 * 0.5 leaves a quarter of white: 255 / 4 is about 64, or 0x40.
    EXPECT_THAT(PixelAt(50, 50), IsColor("#404040"));
    // The outer 0.5 no longer counts, which leaves 0x80, and the renderer's colour is multiplied
    // in as well, which takes green and blue away.
    inner->SetIgnoreParentGroups(true);
    box->GetCanvasRenderer()->SetColor({1, 0, 0, 1});
    EXPECT_THAT(PixelAt(50, 50), IsColor("#800000"));

    // An alpha of 0 hides the box but takes neither its depth nor its hits away; switching the
    // rays off is a setting of its own.
    inner->SetAlpha(0);
    EXPECT_THAT(PixelAt(50, 50), IsColor("black"));
    EXPECT_TRUE(box->Raycast({50, 50}, nullptr));
    EXPECT_GE(box->Depth(), 0);
    DestroyImmediate(inner);
    DestroyImmediate(outer);
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
}

// Records, at the moment of each notice, whether the groups above it allow interaction. Asking
// inside the callback shows that the new state is already in force when the notice arrives.
class Listener : public UIBehaviour {
    QZ_TYPE(Listener, UIBehaviour, "Test.CanvasGroupListener")

public:
    void OnCanvasGroupChanged() override { heard.push_back(CanvasGroup::AllowsInteraction(*this)); }

    // One entry for each notice in order of arrival, repeats included, so the list also shows how
    // many came.
    std::vector<bool> heard;
};

TEST_F(Canvases, GroupsSwitchInputForAllBelowThemUntilOneIgnoresThem) {
    const auto outer = AddBeside<CanvasGroup>(canvas);
    const auto box = AddBox(canvas, "white");
    const auto inner = AddBeside<CanvasGroup>(box);
    const auto listener = AddBeside<Listener>(box);
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    outer->SetBlocksRaycasts(false);
    EXPECT_FALSE(box->Raycast({50, 50}, nullptr));
    // The inner group stops the search upwards, so the outer group's refusal no longer reaches the
    // box.
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(box->Raycast({50, 50}, nullptr));
    inner->SetEnabled(false);
    // Five changes give four entries: a change of alpha sends no notice, as it would have added a
    // leading true. Interactable and blocksRaycasts each give false, ignoring the parents gives
    // true, and disabling the inner group lets the outer refusal through again.
    EXPECT_THAT(listener->heard, ElementsAre(false, false, true, false));
}

// Runs the same checks on a stencil mask and on a clipping rectangle, which must agree both in the
// picture and in what a ray hits.
TEST_F(Canvases, NestedMasksOfBothKindsShowAndHitOnlyTheirOverlap) {
    // The mask needs a graphic to give it its shape. That graphic is lime and hidden, so a single
    // lime pixel would betray that it was drawn.
    const auto addStencil = [](const Ref<Component>& parent, Rect area) -> Ref<Behaviour> {
        const auto mask = AddBeside<Mask>(AddBox(parent, "lime", area));
        mask->SetShowMaskGraphic(false);
        return mask;
    };
    const auto addClip = [](const Ref<Component>& parent, Rect area) -> Ref<Behaviour> {
        return AddAt<RectMask2D>(parent, area);
    };
    // The plus turns each lambda into a plain function pointer. The list needs a single element
    // type, and two lambdas have different ones; this works only while neither captures anything.
    for (const auto add : {+addStencil, +addClip}) {
        // On the screen the outer mask spans 20 to 80 and the inner one 60 to 120, so they share
        // the square from 60 to 80. Red is larger than the screen, so the masks alone limit it.
        // Blue spans 0 to 30 across and keeps 20 to 30 of that over the height of the outer mask.
        const auto outer = add(canvas, {20, 20, 60, 60});
        const auto inner = add(outer, {40, 40, 60, 60});
        const auto red = AddBox(inner, "red", {-200, -200, 400, 400});
        AddBox(outer, "blue", {-20, -20, 30, 200});
        const auto count = [](std::string_view color) {
            return CountPixels(*Screenshot(), {0, 0, 200, 200}, IsColor(color));
        };
        EXPECT_EQ(count("red"), 20 * 20);
        EXPECT_EQ(count("blue"), 10 * 60);
        EXPECT_EQ(count("lime"), 0);
        // The points lie inside both masks, inside the inner one alone and inside the outer one
        // alone.
        EXPECT_TRUE(red->Raycast({70, 70}, nullptr));
        EXPECT_FALSE(red->Raycast({90, 90}, nullptr));
        EXPECT_FALSE(red->Raycast({50, 50}, nullptr));

        // The inner mask now starts at 20 + 50 = 70, which leaves 70 to 80 in common.
        inner->GetRectTransform()->SetOffsetMin({50, 50});
        EXPECT_EQ(count("red"), 10 * 10);
        // A graphic that isn't maskable escapes both masks at once, for drawing and for rays
        // alike.
        red->SetMaskable(false);
        EXPECT_THAT(PixelAt(150, 150), IsColor("red"));
        EXPECT_TRUE(red->Raycast({150, 150}, nullptr));
        red->SetMaskable(true);
        // Without the outer mask the inner one shows in full, from 70 to 120.
        outer->SetEnabled(false);
        EXPECT_EQ(count("red"), 50 * 50);
        // Clears the canvas for the other kind of mask, whose counts cover the whole screen and
        // would include these boxes.
        DestroyImmediate(outer->GetGameObject());
    }
}

TEST_F(Canvases, AStencilMaskFollowsItsSpriteAndLeavesNothingBehindForTheNext) {
    const auto texture = New<Texture2D>(2, 1);
    // Sampling by point keeps the border between the two pixels sharp, so the mask has a clean
    // edge at x = 50.
    texture->filterMode = FilterMode::Point;
    // Only the left pixel is made opaque white, so the right half of the shape lets nothing
    // through.
    texture->SetPixels(0, 0, 1, 1, std::array{Color32(255, 255, 255)});
    const auto shape = AddBox(canvas, "white");
    shape->SetSprite(Sprite::Create(texture, {0, 0, 2, 1}));
    AddBox(AddBeside<Mask>(shape), "red", {0, 0, 100, 50});
    // Blue would cover the whole screen but for its mask of 10 by 10. If the first mask left its
    // stencil values behind, blue would show there too and the count would exceed 100.
    AddBox(AddBeside<Mask>(AddBox(canvas, "white", {150, 150, 10, 10})), "blue", {-150, -150, 200, 200});
    const auto picture = Screenshot();
    // The lower left shows the masked child, the upper left the mask's own graphic above that
    // child, and the right half nothing.
    EXPECT_THAT(picture->GetPixel(25, 25), IsColor("red"));
    EXPECT_THAT(picture->GetPixel(25, 75), IsColor("white"));
    EXPECT_THAT(picture->GetPixel(75, 25), IsColor("black"));
    EXPECT_EQ(CountPixels(*picture, {0, 0, 200, 200}, IsColor("blue")), 100);
}

TEST_F(Canvases, NeighboursShareADrawCallAndOnlyWhatIsDirtyIsRebuilt) {
    const auto first = AddBox(canvas, "red");
    AddBox(canvas, "red");
    const auto raw = AddAt<RawImage>(canvas, {0, 100, 10, 10});
    AddBox(canvas, "red");
    Step();
    // Four graphics, a texture-less raw image among them, go into a single call.
    EXPECT_EQ(canvas->DrawCallCount(), 1);

    // Taken after the first step, so that the initial building of the four graphics isn't counted.
    const auto rebuilds = CanvasUpdate::GraphicRebuildCount();
    raw->SetTexture(New<Texture2D>());
    first->GetRectTransform()->SetAnchoredPosition({150, 150});
    // Three steps rather than one, to show that a graphic isn't rebuilt again once it is up to
    // date.
    Step(3);
    EXPECT_EQ(CanvasUpdate::GraphicRebuildCount(), rebuilds + 1);
    // The raw image now has a texture of its own and splits the run into the two boxes before it,
    // itself and the box after it.
    EXPECT_EQ(canvas->DrawCallCount(), 3);
    EXPECT_THAT(PixelAt(150, 150), IsColor("red"));
    // A second move, with nothing else changed, must still reach the picture: the box leaves its
    // former place and shows in the new one.
    first->GetRectTransform()->SetAnchoredPosition({150, 50});
    EXPECT_THAT(PixelAt(150, 150), IsColor("black"));
    EXPECT_THAT(PixelAt(150, 50), IsColor("red"));
}

TEST_F(Canvases, AGraphicCanDrawThroughTheRendererOfAnotherObject) {
    const auto red = AddBox(canvas, "red");
    AddBox(canvas, "blue", {0, 0, 200, 200});
    // The borrowed renderer belongs to a later sibling than blue, at the upper right. Red takes on
    // that place in the order as well as the area, which is why it covers blue there and comes
    // last in the list.
    red->SetCanvasRenderer(AddAt<CanvasRenderer>(canvas, {100, 100, 100, 100}));
    EXPECT_THAT(PixelAt(150, 150), IsColor("red"));
    EXPECT_EQ(GraphicsOf(canvas).back(), red.Get());
    // The borrowed renderer outlives the graphic and must not go on showing its last mesh.
    DestroyImmediate(red->GetGameObject());
    Step();
    EXPECT_THAT(PixelAt(150, 150), IsColor("blue"));
    EXPECT_EQ(GraphicsOf(canvas).size(), 1u);
}

TEST_F(Canvases, ScreenPointsFollowRotationAndMissWhatIsScaledToNothing) {
    // The rectangle is centred at (100, 100). Turned by 90 degrees, it spans 90 to 110 across and
    // 50 to 150 upwards, so (100, 140) is inside, and (140, 100) would be inside only without the
    // turn.
    const auto rect = AddAt<RectTransform>(canvas, {50, 90, 100, 20});
    rect->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {100, 140}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {140, 100}));
    // A width of nothing can't be mapped back to local space. Even the centre must count as a
    // miss, not as a hit on a degenerate point.
    rect->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {100, 100}));
}

}  // namespace
}  // namespace qz::test
