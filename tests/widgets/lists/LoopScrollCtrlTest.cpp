#include "engine/ui/text/Text.h"
#include "runtime/text/Format.h"
#include "tests/support/UiTest.h"
#include "widgets/lists/recycling/LoopScrollCtrl.h"

namespace qz {
namespace {

using namespace engine;

class LoopScrollCtrlTest : public test::UiTest {
protected:
    /// A horizontal view of 300 units over cells of 100, a template kept under a hidden holder.
    Ref<LoopScrollCtrl> MakeList(std::string_view scroll = "") {
        const auto object = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [300, 200]}},
            "Image": {{"color": "#303030"}}, "RectMask2D": {{}},
            "CentringScrollView": {{"content": "Content", "direction": "Horizontal", "threshold": 0{0}}},
            "LoopScrollCtrl": {{"item": "Templates/Cell"}},
            "children": {{
                "Templates": {{"active": false, "children": {{"Cell": {{
                    "RectTransform": {{"sizeDelta": [100, 180]}}, "Image": {{"color": "#3060c0"}},
                    "children": {{"Label": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1]}},
                        "Text": {{"fontSize": 40, "alignment": "MiddleCenter"}}}}}}}}}}}},
                "Content": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1]}}}}}}}})",
                                              scroll));
        return object->GetComponent<LoopScrollCtrl>();
    }

    static std::vector<std::string> Labels(const Ref<CentringScrollView>& view) {
        std::vector<std::string> labels;
        for (const auto& cell : view->Cells()) labels.push_back(cell->GetComponentInChildren<Text>()->GetText());
        return labels;
    }

    /// Where the item's centre lies from the view's, along x.
    static float OffCentre(const Ref<CentringScrollView>& view, int index) {
        return view->GetItemBounds(index)->Center().x - view->ViewRect()->GetRect().Center().x;
    }
};

TEST_F(LoopScrollCtrlTest, CopiesTheTemplateFirstThenReusesReturnedCellsOldestFirst) {
    const auto ctrl = MakeList();
    ctrl->OnProvideDelegate = [](const Ref<Transform>& cell, int index) {
        cell->GetComponentInChildren<Text>()->SetText(ToText(index));
    };
    Step();
    const auto view = ctrl->LoopScroll();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectSource.Untyped(), ctrl.Untyped());
    ctrl->RefillCells(20);
    EXPECT_THAT(Labels(view), ::testing::ElementsAre("0", "1", "2"));
    const std::vector<Ref<RectTransform>> first = view->Cells();
    for (const auto& cell : first) EXPECT_NE(cell->GetGameObject(), ctrl->item);

    user.Drag(view, {-160, 0}, 4);
    StepFor(0.05);
    ASSERT_GE(view->FirstShown(), 1);
    // The cell that item 0 left is shown again for an item that came into view.
    const auto& cells = view->Cells();
    const auto reused = std::ranges::find(cells, first[0]);
    ASSERT_NE(reused, cells.end());
    EXPECT_TRUE(first[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first[0]->GetComponentInChildren<Text>()->GetText(),
              ToText(view->FirstShown() + static_cast<int>(reused - cells.begin())));
    EXPECT_GT(view->EndShown(), 3);
    const std::size_t cellCount = cells.size();

    // Cells given back lie hidden under the controller's object, and are taken again oldest first.
    ctrl->SetDateCount(1);
    EXPECT_EQ(view->Cells().size(), cellCount);
    ctrl->RefillCells(1);
    ASSERT_EQ(view->EndShown(), 1);
    ASSERT_EQ(ctrl->Pool().size(), cellCount - 1);
    const std::vector<Ref<Transform>> pooled(ctrl->Pool().begin(), ctrl->Pool().end());
    for (const auto& cell : pooled) {
        EXPECT_EQ(cell->Parent(), ctrl->GetTransform());
        EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
    }
    const auto taken = ctrl->TakeCell(99);
    EXPECT_EQ(taken, pooled.front()->GetGameObject());
    EXPECT_TRUE(taken->ActiveSelf());
}

TEST_F(LoopScrollCtrlTest, WithoutAFillCallbackPlacesCellsUnfilled) {
    const auto ctrl = MakeList();
    Step();
    ctrl->RefillCells(5);
    const auto view = ctrl->LoopScroll();
    EXPECT_THAT(Labels(view), ::testing::ElementsAre("", "", ""));
    EXPECT_FLOAT_EQ(view->GetItemBounds(1)->Min().x - view->GetItemBounds(0)->Min().x, 100);
}

TEST_F(LoopScrollCtrlTest, GlidesTheNearestItemToTheCentreAtItsSpeed) {
    const auto ctrl = MakeList(R"(, "scrollToCenterProperties": {"enable": true, "speed": 1000})");
    std::vector<int> chosen;
    ctrl->CenterOnChild = [&](int index) { chosen.push_back(index); };
    Step();
    const auto view = ctrl->LoopScroll();
    ctrl->RefillCells(-1);
    view->content->SetAnchoredPosition(view->content->AnchoredPosition() + Vector2(25, 0));
    Step(1, 0.02);
    EXPECT_NEAR(OffCentre(view, 1), 25, 0.01);

    // Chosen as the glide starts; it moves from the next frame on, 20 units and then the 5 left.
    view->ScrollToCenter();
    EXPECT_THAT(chosen, ::testing::ElementsAre(1));
    EXPECT_NEAR(OffCentre(view, 1), 25, 0.01);
    Step(1, 0.02);
    EXPECT_NEAR(OffCentre(view, 1), 5, 0.01);
    Step(1, 0.02);
    EXPECT_NEAR(OffCentre(view, 1), 0, 0.01);
    Step(5, 0.02);
    EXPECT_NEAR(OffCentre(view, 1), 0, 0.01);

    // A drag pauses a glide; its end starts a new one toward the item then nearest.
    user.Drag(view, {-140, 0}, 4);
    StepFor(0.5);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_NEAR(OffCentre(view, chosen.back()), 0, 0.01);
}

TEST_F(LoopScrollCtrlTest, GlideToAnEndItemStopsWhereTheContentDoes) {
    const auto ctrl = MakeList(R"(, "scrollToCenterProperties": {"enable": true, "speed": 1000})");
    Step();
    ctrl->RefillCells(5);
    const auto view = ctrl->LoopScroll();
    // Dragged to its end, the last item lies 100 right of the centre, where no movement of the content can take it.
    for (int i = 0; i < 4; ++i) user.Drag(view, {-150, 0}, 3);
    StepFor(1);
    EXPECT_EQ(view->FindClosestIndexToCenter(), 3);
    // Pulled 60 past its end, the content is not snapped back by the glide but springs back as the scroll view has it.
    view->content->SetAnchoredPosition(view->content->AnchoredPosition() - Vector2(60, 0));
    view->ScrollToCenter();
    Step(2, 0.02);
    EXPECT_LT(OffCentre(view, 4), 90);
    EXPECT_GT(OffCentre(view, 4), 40);
    StepFor(1);
    EXPECT_NEAR(OffCentre(view, 4), 100, 0.01);
    EXPECT_EQ(view->velocity, Vector2());
}

TEST_F(LoopScrollCtrlTest, TellsOfADragEndingAtTheLastItemOnlyWhenBoundedAndNotCentring) {
    for (const auto& [settings, count, expected] :
         {std::tuple{"", 5, 1}, {"", -1, 0}, {R"(, "scrollToCenterProperties": {"enable": true})", 5, 0}}) {
        const auto ctrl = MakeList(settings);
        int ends = 0;
        ctrl->MoveLastEnd = [&] { ++ends; };
        Step();
        ctrl->RefillCells(count);
        user.Drag(ctrl->LoopScroll(), {-60, 0}, 3);
        EXPECT_EQ(ends, 0) << settings << count;
        for (int i = 0; i < 4; ++i) user.Drag(ctrl->LoopScroll(), {-150, 0}, 3);
        EXPECT_EQ(ends > 0, expected > 0) << settings << count;
        Destroy(ctrl->GetGameObject());
        Step();
    }
}

}  // namespace
}  // namespace qz
