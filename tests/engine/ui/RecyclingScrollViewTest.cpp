/*
 * Checks a scroll view that gives cells only to the items in or near its view and reuses them as
 * the list moves. Make() builds the view with a CellSource, which supplies and fills the cells and
 * keeps count of them. The tests then drag, jump, refresh or refill, let time pass, and compare
 * the view's item range and bounds with what the source recorded. The shared checks measure along
 * the source's axis, so they serve both directions.
 */
#include <unordered_map>
#include "engine/ui/controls/RecyclingScrollView.h"
#include "tests/engine/ui/PointerFixture.h"

namespace qz::test {
namespace {

using namespace engine;

/// Makes cells of 40, 60 or 80 units by item, keeps those given back for reuse, and counts both.
class CellSource : public Script, public ICellObjectSource, public ICellDataSource {
    QZ_TYPE(CellSource, Script, "Test.CellSource", ICellObjectSource, ICellDataSource)

public:
    // The remainder keeps the sign of a negative index, so 3 is added before the second one: index
    // -1 gives 2 and a length of 80, just as index 2 does.
    static float LengthOf(int index) { return 40 + static_cast<float>(((index % 3) + 3) % 3) * 20; }

    Ref<GameObject> TakeCell(int /*index*/) override {
        if (!pool.empty()) {
            const Ref<GameObject> cell = pool.back();
            pool.pop_back();
            cell->SetActive(true);
            return cell;
        }
        ++made;
        const auto cell = GameObject::Create("Cell");
        cell->AddComponent<RectTransform>()->SetSizeDelta({30, 10});
        cell->AddComponent<Image>();
        return cell;
    }
    // The cell leaves the content for the source's own transform, so a pooled cell is no longer
    // among the content's children.
    void ReturnCell(const Ref<Transform>& cell) override {
        cell->GetGameObject()->SetActive(false);
        cell->SetParent(GetTransform(), false);
        pool.push_back(cell->GetGameObject());
    }
    // A reused cell still has the length of its former item, so the length is set on each fill.
    void FillCell(const Ref<Transform>& cell, int index) override {
        shown[cell] = index;
        Cast<RectTransform>(cell)->SetSizeWithCurrentAnchors(axis, LengthOf(index));
    }

    int axis = 1;
    int made = 0;
    std::vector<Ref<GameObject>> pool;
    // The item last put into each cell. Entries outlive a cell's return, so the size is the number
    // of different cells ever filled.
    std::unordered_map<Ref<Transform>, int> shown;
};

class RecyclingScrollViews : public PointerFixture {
protected:
    /// A view of 100 by 200 units over a list of `count` items, 10 apart, filled from the first.
    void Make(RecyclingScrollDirection direction, int count) {
        view = AddAt<RecyclingScrollView>(canvas, {0, 0, 100, 200});
        AddBeside<Image>(view);
        view->direction = direction;
        view->spacing = 10;
        view->threshold = 50;
        view->totalCount = count;
        const auto content = AddAt<RectTransform>(view, {});
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetOffsets({0, 0}, {100, 0});
        view->content = content;
        source = AddBeside<CellSource>(view);
        source->axis = direction == RecyclingScrollDirection::Vertical ? 1 : 0;
        // Both sources must be in place before RefillCells(), which takes and fills the first
        // cells.
        view->objectSource = source;
        view->dataSource = source;
        Step();
        view->RefillCells();
    }

    /// Each cell shows its item and follows the one before it, 10 units on.
    void ExpectCellsInOrder() const {
        const int axis = source->axis;
        for (int index = view->FirstShown(); index < view->EndShown(); ++index) {
            const auto cell = view->CellOf(index);
            EXPECT_EQ(source->shown.at(cell), index);
            EXPECT_FLOAT_EQ(cell->GetRect().Size()[axis], CellSource::LengthOf(index));
            if (index == view->FirstShown()) continue;
            const Rect before = *view->GetItemBounds(index - 1);
            const Rect here = *view->GetItemBounds(index);
            // Later items lie lower in a vertical list and further right in a horizontal one, so
            // the gap is taken from opposite edges.
            if (axis == 1) EXPECT_NEAR(before.Min().y - here.Max().y, 10, 0.01) << index;
            if (axis == 0) EXPECT_NEAR(here.Min().x - before.Max().x, 10, 0.01) << index;
        }
    }

    /// The view lies within the cells, and the cells reach no further than a cell and the margin beyond it.
    void ExpectViewCovered() const {
        const int axis = source->axis;
        const Rect first = *view->GetItemBounds(view->FirstShown());
        const Rect last = *view->GetItemBounds(view->EndShown() - 1);
        const Rect shown = view->ViewRect()->GetRect();
        // The first item is the highest in a vertical list but the leftmost in a horizontal one;
        // taking both ends works for either. At least one cell must be shown, as the bounds are
        // dereferenced.
        const float low = std::min(first.Min()[axis], last.Min()[axis]);
        const float high = std::max(first.Max()[axis], last.Max()[axis]);
        // Checked only while a counted list has items left at both ends; at its first or last item
        // the cells may stop short of an edge.
        if (view->FirstShown() > 0 && view->EndShown() < view->totalCount) {
            EXPECT_LE(low, shown.Min()[axis]);
            EXPECT_GE(high, shown.Max()[axis]);
        }
        // The threshold of 50, the longest cell of 80 and one gap of 10.
        EXPECT_GE(low, shown.Min()[axis] - 50 - 80 - 10);
        EXPECT_LE(high, shown.Max()[axis] + 50 + 80 + 10);
    }

    Ref<RecyclingScrollView> view;
    Ref<CellSource> source;
};

TEST_F(RecyclingScrollViews, FillTheViewWithCellsOfTheirOwnLengthAndScrollToTheLastItemAndBack) {
    Make(RecyclingScrollDirection::Vertical, 100);
    EXPECT_EQ(view->FirstShown(), 0);
    EXPECT_FLOAT_EQ(view->GetItemBounds(0)->Max().y, view->ViewRect()->GetRect().Max().y);
    ExpectCellsInOrder();
    EXPECT_EQ(view->GetLastItemInView(), 2);  // 40 + 60 + 80 and two gaps of 10 end where the view does

    // The list is 5980 units of cells and 990 of gaps, 6970 in all, so 6770 lie outside the view.
    // Sixty drags of 170 make 10200; the limit ends the loop even if the list stops moving.
    for (int i = 0; i < 60 && view->EndShown() < 100; ++i) {
        user.Drag({50, 20}, {0, 170}, 3);
        StepFor(0.5);
        ExpectCellsInOrder();
        ExpectViewCovered();
    }
    StepFor(2);
    ASSERT_EQ(view->EndShown(), 100);
    EXPECT_EQ(view->GetLastItemInView(), 99);
    EXPECT_NEAR(view->GetItemBounds(99)->Min().y, view->ViewRect()->GetRect().Min().y, 0.5);
    const int made = source->made;
    // The margins checked above allow a span of 200 + 2 * 140 = 480. Eight cells in a row need at
    // least 460 + 70 = 530, so seven fit at most, and one more is allowed for.
    EXPECT_LE(made, 8);

    for (int i = 0; i < 60 && view->FirstShown() > 0; ++i) {
        user.Drag({50, 180}, {0, -170}, 3);
        StepFor(0.5);
    }
    StepFor(2);
    EXPECT_EQ(view->FirstShown(), 0);
    EXPECT_NEAR(view->GetItemBounds(0)->Max().y, view->ViewRect()->GetRect().Max().y, 0.5);
    ExpectCellsInOrder();
    // The whole way back is served from the pool.
    EXPECT_EQ(source->made, made);
}

TEST_F(RecyclingScrollViews, RunEndlesslyBothWaysAcrossAndPassOverFarJumps) {
    Make(RecyclingScrollDirection::Horizontal, -1);
    EXPECT_TRUE(view->horizontal);
    EXPECT_FALSE(view->vertical);
    EXPECT_EQ(view->GetVector(5), Vector2(-5, 0));
    // Before the first item lie more: an endless list has cells for items below 0 in its margin.
    EXPECT_LT(view->FirstShown(), 0);
    user.Drag({20, 100}, {-300, 0}, 3);
    StepFor(1);
    EXPECT_GT(view->FirstShown(), 0);
    ExpectCellsInOrder();
    ExpectViewCovered();
    // The first 300 units are undone and 900 more lie before item 0, far beyond the width of the
    // view and its margin.
    for (int i = 0; i < 4; ++i) user.Drag({20, 100}, {300, 0}, 3);
    StepFor(1);
    EXPECT_LT(view->EndShown(), 0);
    ExpectCellsInOrder();
    ExpectViewCovered();

    // Far past every cell: the items between get none.
    const int made = source->made;
    const std::size_t filled = source->shown.size();
    view->content->SetAnchoredPosition(view->content->AnchoredPosition() + Vector2(-600000, 0));
    Step();
    // An item takes 70 units on average with its gap, so the jump passes some 8570 of them; 7500
    // is a loose lower bound.
    EXPECT_GT(view->FirstShown(), 600000 / 80);
    ExpectCellsInOrder();
    ExpectViewCovered();
    EXPECT_EQ(source->made, made);
    EXPECT_EQ(source->shown.size(), filled);
}

TEST_F(RecyclingScrollViews, RefreshToAShorterCountAndRefillFromAnItemToTheEnd) {
    Make(RecyclingScrollDirection::Vertical, 100);
    view->totalCount = 2;
    view->RefreshCells();
    EXPECT_EQ(view->EndShown(), 2);
    EXPECT_EQ(view->Cells().size(), 2u);
    // A cell is either shown or in the pool, so none is lost when the count shrinks.
    EXPECT_EQ(source->pool.size(), static_cast<std::size_t>(source->made - 2));
    StepFor(1);
    EXPECT_FLOAT_EQ(view->GetItemBounds(0)->Max().y, view->ViewRect()->GetRect().Max().y);

    view->totalCount = 50;
    // Items 48 and 49 are 40 and 60 long, 110 with their gap. Item 47 adds 80 and another gap,
    // which makes exactly 200, so the first shown is 47 or earlier.
    view->RefillCells(48, true);
    // The two last items alone are short of the view: earlier ones fill it, and the last ends at its bottom.
    EXPECT_EQ(view->EndShown(), 50);
    EXPECT_LE(view->FirstShown(), 47);
    EXPECT_NEAR(view->GetItemBounds(49)->Min().y, view->ViewRect()->GetRect().Min().y, 0.01);
    ExpectCellsInOrder();

    view->totalCount = 0;
    view->RefillCells();
    EXPECT_TRUE(view->Cells().empty());
    user.Drag({50, 20}, {0, 100}, 3);
    StepFor(1);
    EXPECT_TRUE(view->Cells().empty());
    EXPECT_FALSE(view->GetItemBounds(0));
}

}  // namespace
}  // namespace qz::test
