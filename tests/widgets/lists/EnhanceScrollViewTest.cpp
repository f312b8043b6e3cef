/*
 * Drives a carousel through its scripted set-up, clicks, buttons and drags, and reads back where
 * its items end up. The fixture builds the items from a scene description, hands them to the view
 * and keeps that view in a member for the tests. An item stands at the view's scroll value plus
 * its own offset, so a glide or a drag changes one number and the items follow. Glides run over
 * several frames, which is why the tests step 0.3 seconds before asking which item is in the
 * middle.
 */
#include "runtime/text/Format.h"
#include "tests/support/UiTest.h"
#include "widgets/lists/carousel/DragEnhanceView.h"
#include "widgets/lists/carousel/EnhanceScrollView.h"

namespace qz {
namespace {

using namespace engine;

// Each MakeCarousel call replaces `view`, and Offsets reads through it, so after a second call the
// checks concern only the second carousel.
class EnhanceScrollViewTest : public test::UiTest {
protected:
    /// A carousel of `count` items 80 wide on a straight track 400 wide, the middle item largest.
    Ref<EnhanceScrollView> MakeCarousel(int count, int start = 2) {
        std::string items;
        for (int i = 0; i < count; ++i) {
            items += Format(R"({0}"Item{1}": {{"RectTransform": {{"sizeDelta": [80, 120]}}, "Image": {{}},
                "EnhanceItem": {{}}, "UDragEnhanceView": {{}}}})",
                            i == 0 ? "" : ",", i);
        }
        const auto object = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [400, 200]}},
            "EnhanceScrollView": {{"inputType": "UIDragInput", "cellWidth": 80, "startCenterIndex": {1},
                "yFixedPositionValue": 0, "moveOffset": 200,
                "positionCurve": {{"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}},
                "scaleCurve": {{"keys": [[0, 0.5], [0.5, 1], [1, 0.5]]}}}},
            "children": {{{0}}}}})",
                                              items, start));
        view = object->GetComponent<EnhanceScrollView>();
        std::vector<Ref<GameObject>> objects;
        // Collected in child order, so `start` counts the items as the description names them: 2
        // means Item2.
        for (const auto& child : object->GetTransform()->Children()) objects.push_back(child->GetGameObject());
        Step();
        view->initEnhanceScrollViewByScript(objects, start);
        return view;
    }

    std::vector<float> Offsets() const {
        std::vector<float> offsets;
        for (const auto& item : view->listEnhanceItems) offsets.push_back(item->dCurveCenterOffset);
        return offsets;
    }

    Ref<EnhanceScrollView> view;
};

TEST_F(EnhanceScrollViewTest, SpreadsItsItemsEvenlyAboutTheMiddleAndHighlightsTheStartItem) {
    MakeCarousel(5);
    // Five items share the track, 1 / 5 = 0.2 each, and an offset is (i - 2) x 0.2: -0.4 for item
    // 0. Five cells of 80 give the width of 400.
    EXPECT_FLOAT_EQ(view->dFactor, 0.2f);
    EXPECT_EQ(view->mCenterIndex, 2);
    EXPECT_THAT(Offsets(), ::testing::Pointwise(::testing::FloatNear(1e-6f), {-0.4f, -0.2f, 0.f, 0.2f, 0.4f}));
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.5f);
    EXPECT_FLOAT_EQ(view->totalHorizontalWidth, 400);
    const auto& items = view->listEnhanceItems;
    EXPECT_EQ(view->getCurCenterItem(), items[2]);
    EXPECT_EQ(view->getCurCenterItemIndexInFirstInputList(), 2);
    // x = position(v + offset) x width - moveOffset.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(items[i]->GetTransform()->LocalPosition().x, (0.1f + 0.2f * static_cast<float>(i)) * 400 - 200,
                    0.01)
            << i;
    }
    // Item 2 sits at 0.5 + 0 = 0.5, the peak of the scale curve.
    EXPECT_FLOAT_EQ(items[2]->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(items[2]->image->GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(items[0]->image->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(view->GetCurrentImage(), items[2]->image);
    EXPECT_EQ(EnhanceItem::GetCurrentImage(), items[2]->image);
    EXPECT_EQ(EnhanceScrollView::GetInstance(), view);
}

TEST_F(EnhanceScrollViewTest, ThreeItemsRoundTheirDistanceAndABadStartIndexFallsBackToTheMiddle) {
    MakeCarousel(3, 1);
    // A third is kept to four decimals; an unrounded 0.33333 would fail this comparison.
    EXPECT_FLOAT_EQ(view->dFactor, 0.3333f);
    EXPECT_EQ(view->mCenterIndex, 1);

    // Index 7 lies outside 0 to 4, so the view logs the error and writes the middle, 5 / 2 = 2,
    // back to startCenterIndex.
    MakeCarousel(5, 7);
    EXPECT_EQ(TakeLogs("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##"), 1);
    EXPECT_EQ(TakeLogs("EnhanceScrollView.startCenterIndex = 2"), 1);
    EXPECT_EQ(view->startCenterIndex, 2);
    EXPECT_EQ(view->getCurCenterItem(), view->listEnhanceItems[2]);
}

TEST_F(EnhanceScrollViewTest, AClickedItemGlidesToTheMiddleAndTheButtonsGoRound) {
    MakeCarousel(5);
    int glides = 0;
    view->setAction([&] { ++glides; });
    const auto& items = view->listEnhanceItems;
    user.Tap(items[3]);
    EXPECT_FALSE(view->canChangeItem);
    // Clicks during a glide change nothing.
    view->SetHorizontalTargetItemIndex(items[0]);
    StepFor(0.3);
    EXPECT_EQ(glides, 1);
    EXPECT_EQ(view->getCurCenterItem(), items[3]);
    // Item 3 has offset 0.2, so the value has to fall to 0.3 for 0.3 + 0.2 to reach the middle at
    // 0.5.
    EXPECT_NEAR(view->curHorizontalValue, 0.3f, 1e-5);
    EXPECT_NEAR(items[3]->GetTransform()->LocalPosition().x, 0, 0.01);
    EXPECT_EQ(items[3]->image->GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(items[2]->image->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));

    // The middle item clicked again changes nothing.
    user.Tap(items[3]);
    EXPECT_TRUE(view->canChangeItem);

    // Right goes from 3 to 4 and wraps to 0; left wraps back to 4. Each glide gets time to end
    // before the next press.
    view->OnBtnRightClick();
    StepFor(0.3);
    view->OnBtnRightClick();
    StepFor(0.3);
    EXPECT_EQ(view->getCurCenterItem(), items[0]);
    view->OnBtnLeftClick();
    StepFor(0.3);
    EXPECT_EQ(view->getCurCenterItem(), items[4]);
    EXPECT_NEAR(items[4]->GetTransform()->LocalPosition().x, 0, 0.01);
    // One glide from the tap and three from the buttons; the click during a glide and the tap on
    // the middle item add none.
    EXPECT_EQ(glides, 4);
}

TEST_F(EnhanceScrollViewTest, ADragMovesEveryItemAndItsEndGlidesTheNearestToTheMiddle) {
    MakeCarousel(5);
    const auto& items = view->listEnhanceItems;
    user.Press(items[2]);
    user.MoveBy({-90, 0}, 6);
    // A drag of 90 lowers the value by about 0.09, to 0.41. Item 2 is then 0.09 from the middle
    // and item 3, at 0.61, is 0.11 away, so item 2 comes back.
    EXPECT_NEAR(view->curHorizontalValue, 0.5f - 0.09f, 0.02);
    user.Release();
    StepFor(0.3);
    EXPECT_EQ(view->getCurCenterItem(), items[2]);
    EXPECT_NEAR(items[2]->GetTransform()->LocalPosition().x, 0, 0.01);

    user.Press(items[2]);
    // Now the value falls to about 0.37: item 3, at 0.57, is 0.07 from the middle against 0.13 for
    // item 2, and takes its place.
    user.MoveBy({-130, 0}, 6);
    user.Release();
    StepFor(0.3);
    EXPECT_EQ(view->getCurCenterItem(), items[3]);
    EXPECT_NEAR(items[3]->GetTransform()->LocalPosition().x, 0, 0.01);
}

TEST_F(EnhanceScrollViewTest, WithoutItemsNothingMoves) {
    const auto object = AddToStage(R"({"RectTransform": {}, "EnhanceScrollView": {}})");
    view = object->GetComponent<EnhanceScrollView>();
    Step(3);
    view->initLaterInStart();
    view->OnBtnRightClick();
    view->OnBtnLeftClick();
    view->OnDragEnhanceViewMove({30, 0});
    view->OnDragEnhanceViewEnd();
    Step(3);
    EXPECT_FALSE(view->getCurCenterItem());
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.5f);
    EXPECT_EQ(view->getCurCenterItemIndexInFirstInputList(), -1);
}

}  // namespace
}  // namespace qz
