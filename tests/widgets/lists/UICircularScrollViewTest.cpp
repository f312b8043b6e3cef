/*
 * Checks which entries of a circular list get cells, where those cells lie and when they are
 * reused. Each test first calls Make, which builds the view from JSON, sets the list and scroll
 * references and registers the callback that records into fills. ShowList then lays out the
 * entries, and after scrolling a Step lets the list catch up before the cells are inspected.
 * ExpectCellsInPlace compares the list's own entry table with the real children of the content, so
 * a stray or misplaced cell shows up from either side.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/lists/UICircularScrollView.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;
using ::testing::ElementsAre;

/// A 300 by 400 view whose content is anchored at its top-left corner, over 100 by 50 cells anchored at the
/// content's lower left, 10 apart. The view stands in front of the canvas, as on a canvas drawn by a camera.
class Circular : public test::FrameworkTest {
protected:
    // Inertia is off and movement is unrestricted, so the content stays where a drag or a set
    // position leaves it, and the expected indices do not depend on coasting or springing back.
    void Make(std::string_view direction, int row) {
        // Format reads single braces as arguments, so each brace of the JSON itself is doubled.
        // Argument 0 switches horizontal scrolling, 1 vertical scrolling, 2 names the direction
        // and 3 is the number of cells across it.
        const auto root = MakeObject(Format(R"({{"Canvas": {{}}, "GraphicRaycaster": {{}}, "children": {{"View": {{
            "RectTransform": {{"sizeDelta": [300, 400], "localPosition": [0, 0, -40]}}, "Image": {{}},
            "ScrollRect": {{"content": "Content", "horizontal": {0}, "vertical": {1}, "inertia": false,
                           "movementType": "Unrestricted"}},
            "UICircularScrollView": {{"m_Direction": "{2}", "m_Row": {3}, "m_Spacing": 10,
                                     "m_PointingFirstArrow": "First", "m_PointingEndArrow": "End"}},
            "children": {{"First": {{}}, "End": {{}},
                "Content": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [300, 400]}},
                "children": {{"Cell": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                    "sizeDelta": [100, 50]}}, "Image": {{}}}}}}}}}}}}}}}})",
                                            direction == "Horizontal" ? "true" : "false",
                                            direction == "Horizontal" ? "false" : "true", direction, row));
        list = root->GetComponentInChildren<UICircularScrollView>();
        scroll = list->GetComponent<ScrollRect>();
        // The callback must be in place before ShowList, since showing entries is what calls it.
        list->Init([this](const Ref<GameObject>& cell, int number) { fills.emplace_back(cell, number); });
        Step();
    }
    /// Every shown cell is at its entry's place and named after it.
    void ExpectCellsInPlace() const {
        int shown = 0;
        for (int i = 0; i < CountOf(list->CellInfos()); ++i) {
            const auto& info = list->CellInfos()[i];
            // An entry outside the visible band keeps its position but has no cell.
            if (!info.obj) continue;
            ++shown;
            EXPECT_TRUE(info.obj->ActiveSelf()) << i;
            EXPECT_EQ(info.obj->Name(), ToText(i));
            EXPECT_EQ(info.obj->GetTransform()->AsRect()->AnchoredPosition(), Vector2(info.pos)) << i;
            // In the content's plane, where the template is, and so drawn with it.
            EXPECT_FLOAT_EQ(info.obj->GetTransform()->LocalPosition().z, 0) << i;
        }
        // Active children must equal the entries with cells. A cell that was let go but left
        // active would break this even if all the listed entries were right.
        EXPECT_EQ(shown, list->GetTransform()->Find("Content")->ChildCount() - Pooled());
    }
    // Counts the inactive direct children of the content, which is where cells wait for reuse.
    int Pooled() const {
        int hidden = 0;
        for (const auto& child : list->GetTransform()->Find("Content")->Children()) {
            hidden += !child->GetGameObject()->ActiveSelf();
        }
        return hidden;
    }
    bool Shown(const char* arrow) const { return list->GetTransform()->Find(arrow)->GetGameObject()->ActiveSelf(); }

    test::User user{*this};
    Ref<UICircularScrollView> list;
    Ref<ScrollRect> scroll;
    // Cells and the numbers they were filled with, in call order. Tests clear it to see only the
    // calls that follow.
    std::vector<std::pair<Ref<GameObject>, int>> fills;
};

TEST_F(Circular, HorizontalGridShowsTheEntriesInTheBandAndRecyclesCells) {
    Make("Horizontal", 2);
    list->ShowList(12);
    // With two rows, entry 5 is in column 2 and row 1: x is 2 x (100 + 10) = 220 and y is -(50 +
    // 10) = -60.
    EXPECT_EQ(list->CellInfos()[5].pos, Vector3(220, -60, 0));
    EXPECT_EQ(list->MinIndex(), 0);
    // Columns start at 0, 110, 220 and 330. The view is 300 wide, so three columns of two entries
    // show, 0 to 5.
    EXPECT_EQ(list->MaxIndex(), 5);
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0].first->Name(), "0");
    // The callback counts from 1, while names and indices count from 0.
    EXPECT_EQ(fills[0].second, 1);
    // Twelve entries in two rows make six columns of 110, with the last spacing included.
    EXPECT_EQ(scroll->content->GetRect().width, 660);
    ExpectCellsInPlace();

    fills.clear();
    // Moving 230 to the left puts column 0, which ends at 100, out of view. Entry 8 is in column
    // 4, which starts at 440 and now lies near 210, inside the 300.
    user.Drag(list, {-230, 0}, 6);
    Step();
    EXPECT_FALSE(list->CellInfos()[0].obj);
    EXPECT_TRUE(list->CellInfos()[8].obj);
    EXPECT_FALSE(fills.empty());
    ExpectCellsInPlace();

    user.Drag(list, {230, 0}, 6);
    Step();
    EXPECT_TRUE(list->CellInfos()[0].obj);
    ExpectCellsInPlace();
}

TEST_F(Circular, ShowingFewerEntriesKeepsTheCommonCells) {
    Make("Horizontal", 1);
    list->ShowList(10);
    // A copy, because the next ShowList changes the list's own table and the old cells are needed
    // for comparison.
    const auto before = list->CellInfos();
    fills.clear();
    list->ShowList(2);
    EXPECT_EQ(list->CellInfos().size(), 2u);
    EXPECT_EQ(list->CellInfos()[0].obj, before[0].obj);
    EXPECT_EQ(list->CellInfos()[1].obj, before[1].obj);
    // Kept cells are filled again, since the data behind the same index may have changed.
    EXPECT_EQ(fills.size(), 2u);
    // Only entries 0 to 2 had cells.
    EXPECT_EQ(Pooled(), 1);
    ExpectCellsInPlace();

    // With this flag set, ShowList no longer keeps the cell that entry 0 had.
    list->m_IsClearList = true;
    list->ShowList(3);
    EXPECT_NE(list->CellInfos()[0].obj, before[0].obj);
    EXPECT_EQ(Pooled(), 0);
    ExpectCellsInPlace();
    list->UpdateCell(2);
    EXPECT_EQ(fills.back().second, 2);
    // A number beyond the last entry must be ignored; the test only needs the call to return.
    list->UpdateCell(99);
}

TEST_F(Circular, ArrowsPointWhereMoreLies) {
    Make("Horizontal", 1);
    // Two entries take 220 of the 300 units, so there is nothing to scroll to and neither arrow
    // shows.
    list->ShowList(2);
    EXPECT_TRUE(!Shown("First") && !Shown("End"));
    list->ShowList(10);
    // At the start, more lies toward the end.
    EXPECT_TRUE(!Shown("First") && Shown("End"));
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Step();
    EXPECT_TRUE(Shown("First") && Shown("End"));
    scroll->SetHorizontalNormalizedPosition(1);
    Step();
    EXPECT_TRUE(Shown("First") && !Shown("End"));
    ExpectCellsInPlace();
}

TEST_F(Circular, VerticalListKeepsItsNumbers) {
    Make("Vertical", 3);
    list->ShowList(30, 6);
    // (10 + 50) x (30 / 3 - 1.3), and the content is moved to -(50 x (2 - 0.35) + 10 x 2).
    EXPECT_FLOAT_EQ(scroll->content->GetRect().height, 60 * 8.7f);
    EXPECT_FLOAT_EQ(scroll->content->LocalPosition().y, -102.5f);
    // Entry 4 is in row 1 and column 1. Here y grows upwards by 60 a row, unlike the horizontal
    // grid, where rows go down.
    EXPECT_EQ(list->CellInfos()[4].pos, Vector3(110, 60, 0));
    ExpectCellsInPlace();

    list->ShowList(3);
    // One row would come out shorter than the view, so the content takes the view's height of 400
    // instead.
    EXPECT_FLOAT_EQ(scroll->content->GetRect().height, 400);

    const auto cell = MakeObject(R"({"RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}})");
    // A vertical list forces its cells to stretch along the top edge, whatever anchors they came
    // with.
    list->CheckAnchor(cell->GetTransform()->AsRect());
    EXPECT_EQ(cell->GetTransform()->AsRect()->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(cell->GetTransform()->AsRect()->AnchorMax(), Vector2(1, 1));
}

}  // namespace
}  // namespace qz
