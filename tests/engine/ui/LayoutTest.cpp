/*
 * Checks where layout groups put their children and what size a content fitter gives the group in
 * turn. Each test builds a small tree under the fixture's canvas, lets Step() or an immediate
 * rebuild lay it out, and then compares places measured from the parent's upper left corner. The
 * last test records the order of the four layout passes, on which the other results rest.
 */
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Layouts = CanvasFixture;

/// Left, top, width and height, from the parent's upper left corner.
Vector4 PlaceOf(const Ref<Component>& child) {
    // Offsets are measured from the anchors, so this holds for a child anchored to its parent's
    // upper left corner. With y growing upwards, the top edge is negated to give a distance down.
    const RectTransform& rect = *child->GetRectTransform();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.GetRect().Size()};
}

Ref<LayoutElement> AddElement(const Ref<Component>& group, LayoutSizes width, float height = 10) {
    const auto element = AddAt<LayoutElement>(group);
    element->SetMinWidth(width.min);
    element->SetPreferredWidth(width.preferred);
    element->SetFlexibleWidth(width.flexible);
    element->SetPreferredHeight(height);
    return element;
}

TEST_F(Layouts, ARowGivesMinimumThenPreferredThenFlexibleSizes) {
    const auto row = AddAt<HorizontalLayoutGroup>(canvas);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetPadding({.left = 4, .right = 6, .top = 2});
    row->SetSpacing(10);
    const auto a = AddElement(row, {10, 30, 1});
    const auto b = AddElement(row, {20, 80, 3});
    // Padding and spacing take 4 + 6 + 10 = 20. At 20 nothing is left, and both children keep
    // their minimum. At 90 the remaining 70 lie halfway between the minimum sum 30 and the
    // preferred sum 110, so each gets half its own range: 10 + 20 / 2 and 20 + 60 / 2. At 170 the
    // 40 beyond 110 are shared 1 to 3.
    for (const Vector3& widths : {Vector3(20, 10, 20), Vector3(90, 20, 50), Vector3(170, 40, 110)}) {
        row->GetRectTransform()->SetSizeDelta({widths[0], 100});
        Step();
        EXPECT_THAT(PlaceOf(a), IsNear(Vector4(4, 2, widths[1], 10)));
        EXPECT_THAT(PlaceOf(b), IsNear(Vector4(14 + widths[1], 2, widths[2], 10)));
    }
    // Without flexible children the spare 40 units stay in front of the row: b ends at 170 - 6 =
    // 164 and so starts at 84.
    a->SetFlexibleWidth(0);
    b->SetFlexibleWidth(0);
    row->SetChildAlignment(TextAnchor::LowerRight);
    Step();
    EXPECT_THAT(PlaceOf(b), IsNear(Vector4(84, 90, 80, 10)));
}

TEST_F(Layouts, AFittedColumnFollowsItsChildrenAndThenRests) {
    const auto column = AddAt<VerticalLayoutGroup>(canvas);
    column->SetChildControlHeight(false);
    AddBeside<ContentSizeFitter>(column)->SetVerticalFit(FitMode::PreferredSize);
    const auto a = AddBox(column, "red", {0, 0, 5, 20});
    const auto b = AddBox(column, "red", {0, 0, 5, 30});
    const auto height = [&] {
        Step();
        return column->GetRectTransform()->GetRect().height;
    };
    EXPECT_EQ(height(), 50);
    EXPECT_EQ(PlaceOf(b), Vector4(0, 20, 100, 30));
    b->GetTransform()->SetAsFirstSibling();
    b->GetRectTransform()->SetSizeWithCurrentAnchors(1, 40);
    EXPECT_EQ(height(), 60);
    EXPECT_EQ(PlaceOf(a).y, 40);
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(height(), 20);
    AddBeside<LayoutElement>(a)->SetIgnoreLayout(true);
    EXPECT_EQ(height(), 0);

    CanvasUpdate::LaidOut() += [] { ADD_FAILURE() << "The layout is rebuilt although nothing changed"; };
    Step(2);
    // The handlers are static, so one left here would fail later tests.
    CanvasUpdate::LaidOut().Clear();
}

TEST_F(Layouts, HeightsAreMeasuredAtTheWidthsJustGiven) {
    const auto column = AddAt<VerticalLayoutGroup>(canvas, {0, 0, 60, 10});
    AddBeside<ContentSizeFitter>(column)->SetVerticalFit(FitMode::PreferredSize);
    const auto text = AddAt<Text>(AddAt<HorizontalLayoutGroup>(column), {0, 0, 1000, 10});
    text->SetText("three little words");
    // Taken while the text is 1000 wide and its words share one line. At 60 each word needs its
    // own, so a height measured before the new width arrives would come out as one line.
    const float oneLine = text->PreferredHeight();
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    EXPECT_THAT(column->GetRectTransform()->GetRect().Size(), IsNear(Vector2(60, 3 * oneLine)));

    AddBeside<LayoutElement>(text)->SetPreferredHeight(7);
    Step();
    EXPECT_EQ(column->GetRectTransform()->GetRect().height, 7);
}

TEST_F(Layouts, AGridFillsLinesFromItsStartCorner) {
    const auto grid = AddAt<GridLayoutGroup>(canvas);
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 10});
    Ref<Component> fifth;
    for (int i = 0; i < 5; ++i) fifth = AddAt<RectTransform>(grid);
    struct Case {
        GridConstraint constraint;
        GridAxis axis;
        GridCorner corner;
        Vector2 place;
        float preferredHeight;
    };
    // The fifth cell has index 4. Three columns fit in 100 (3 * 30 + 2 * 5), which puts it in
    // column 1 of row 1, at 35, 30. With two columns it opens the third row, mirrored to the
    // right. With two rows it opens the third column, at 2 * 35 = 70, in the lower row.
    const Case cases[] = {
        {GridConstraint::Flexible, GridAxis::Horizontal, GridCorner::UpperLeft, {35, 30}, 50},
        {GridConstraint::FixedColumnCount, GridAxis::Horizontal, GridCorner::UpperRight, {35, 60}, 80},
        {GridConstraint::FixedRowCount, GridAxis::Vertical, GridCorner::LowerLeft, {70, 30}, 50},
    };
    for (const Case& expected : cases) {
        grid->SetConstraint(expected.constraint);
        grid->SetStartAxis(expected.axis);
        grid->SetStartCorner(expected.corner);
        Step();
        EXPECT_EQ(PlaceOf(fifth), Vector4(expected.place, 30, 20));
        EXPECT_EQ(LayoutUtility::GetPreferredHeight(*grid->GetRectTransform()), expected.preferredHeight);
    }
}

class RecordingGroup : public LayoutGroup {
    QZ_TYPE(RecordingGroup, LayoutGroup, "Test.RecordingGroup")

public:
    void CalculateLayoutInputHorizontal() override { Record("width"); }
    void CalculateLayoutInputVertical() override { Record("height"); }
    void SetLayoutHorizontal() override { Record("x"); }
    void SetLayoutVertical() override { Record("y"); }

    // One list for all groups, so that the calls of parent and child stand in one sequence.
    static inline std::vector<std::string> passes;

private:
    void Record(const std::string& pass) const { passes.push_back(Name() + " " + pass); }
};

// A parent's wishes depend on its children's and a child's room on its parent's, hence the
// opposite directions. Widths are finished before heights are asked for, since wrapped text is as
// high as its width makes it.
TEST_F(Layouts, InputsRunChildrenFirstAndPlacementParentsFirst) {
    const auto outer = AddAt<RecordingGroup>(canvas);
    outer->SetName("outer");
    AddAt<RecordingGroup>(outer)->SetName("inner");
    Step();
    EXPECT_THAT(RecordingGroup::passes, ElementsAre("inner width", "outer width", "outer x", "inner x", "inner height",
                                                    "outer height", "outer y", "inner y"));
}

}  // namespace
}  // namespace qz::test
