/*
 * Drives a list on a test stage: items are handed to it, frames are run, and then grid places,
 * content size, ownership of items, scrolling and requests for more entries are read back. The
 * fixture builds a 500 by 300 scroll view over a grid and makes items that start off the stage.
 * Content size is read straight after the items are given, item places after a frame. The expected
 * figures follow from a column step of 120 and a row step of 90.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "runtime/text/Format.h"
#include "tests/support/UiTest.h"
#include "widgets/lists/List.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ListTest : public test::UiTest {
protected:
    /// A vertical grid of 100 by 80 cells, 20 and 10 apart, in a content 500 wide.
    Ref<List> MakeList(std::string_view padding = R"({"left": 0})") {
        // Doubled braces stand for literal ones, so {0} is the one place the format fills, with
        // the padding object of the grid.
        const auto object = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [500, 300]}}, "Image": {{}},
            "ScrollRect": {{"content": "Viewport/Content", "viewport": "Viewport", "horizontal": false}},
            "GameObjectList": {{"GameObjectLst": ["Viewport/Content"]}}, "List": {{}},
            "children": {{"Viewport": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, "children": {{
                "Content": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}},
                    "GridLayoutGroup": {{"cellSize": [100, 80], "spacing": [20, 10], "padding": {0}}}}}}}}}}}}})",
                                              padding));
        Step();
        return object->GetComponent<List>();
    }

    static std::vector<Ref<GameObject>> Items(int count) {
        std::vector<Ref<GameObject>> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(test::MakeObject(R"({"RectTransform": {}, "Image": {}, "ListItemBehaviour": {}})"));
            items.back()->SetName("I" + std::to_string(i));
        }
        return items;
    }

    static float Height(const Ref<GameObject>& object) {
        return object->GetComponent<RectTransform>()->GetRect().height;
    }
};

TEST_F(ListTest, GridPlacesItsItemsAndSizesTheContent) {
    const auto list = MakeList();
    const auto items = Items(11);
    // Four cells and three gaps take 460 of the 500 units and a fifth cell would need 580, so 11
    // items fill rows of 4, 4 and 3. The height is 3 * (80 + 10) = 270: a gap is counted below the
    // last row as well.
    list->SetList(items, true, false);
    EXPECT_EQ(list->Content()->Name(), "Content");
    EXPECT_EQ(list->ViewPort()->Name(), "Viewport");
    EXPECT_EQ(list->GetRows(), 3);
    EXPECT_FLOAT_EQ(Height(list->Content()), 270);
    Step();
    // Four columns: the sixth item starts the second row.
    const auto placed = items[5]->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(items[4]->GetTransform()->LocalPosition().x - items[0]->GetTransform()->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(placed->LocalPosition().x - items[4]->GetTransform()->LocalPosition().x, 120);
    EXPECT_FLOAT_EQ(items[4]->GetTransform()->LocalPosition().y - placed->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(items[0]->GetTransform()->LocalPosition().y - items[4]->GetTransform()->LocalPosition().y, 90);
    EXPECT_FLOAT_EQ(items[1]->GetTransform()->LocalPosition().x - items[0]->GetTransform()->LocalPosition().x, 120);
    EXPECT_EQ(items[3]->GetComponent<ListItemBehaviour>()->ScrollRect, list->scrollRect());

    // A drag on an item scrolls the list, here only as far as a content shorter than its view gives.
    user.Drag(items[0], {0, 60}, 4);
    EXPECT_GT(list->Content()->GetComponent<RectTransform>()->AnchoredPosition().y, 10);

    const auto extra = Items(2);
    // Index 99 lies past the end and so appends at 11; the insertion at 1 then pushes that item to
    // 12. Thirteen items need a fourth row, which makes the height 360.
    list->AddItemBasedIndex(extra[0], 99);
    list->AddItemBasedIndex(extra[1], 1);
    EXPECT_EQ(list->GetListItemCount(), 13);
    EXPECT_EQ(list->GetListItemByIndex(12), extra[0]);
    EXPECT_EQ(extra[1]->GetTransform()->SiblingIndex(), 1);
    EXPECT_FLOAT_EQ(Height(list->Content()), 80 + 90 * 3 + 10);
    list->ResetItemIndex(extra[1], 50);
    EXPECT_EQ(list->GetListItemByIndex(12), extra[1]);
    list->RemoveListItem(extra[1]);
    list->RemoveListItem(extra[0]);
    EXPECT_EQ(list->GetListItemCount(), 11);
    EXPECT_FLOAT_EQ(Height(list->Content()), 270);
    // Removal changes the count and the height at once, yet the item still hangs under the content
    // at this moment.
    EXPECT_EQ(extra[0]->GetTransform()->Parent(), list->Content()->GetTransform());

    // A destroyed item leaves an empty reference at its index; item 3 does not move up to 2.
    engine::DestroyImmediate(items[2]);
    EXPECT_FALSE(list->GetListItemByIndex(2));
}

TEST_F(ListTest, CountsOneColumnWhenFewerThanTwoFit) {
    // Padding of 300 leaves 200 units, short of the 220 that two cells need; 450 leaves 50 and 600
    // less than nothing, yet one column is still counted. The expected rows round up: 4 items give
    // 7 / 4 = 1 row in four columns and 4 rows in one.
    for (const auto& [padding, columns] :
         {std::pair{R"({"left": 0})", 4}, {R"({"left": 300})", 1}, {R"({"left": 450})", 1}, {R"({"left": 600})", 1}}) {
        const auto list = MakeList(padding);
        list->SetList(Items(4), true, false);
        EXPECT_EQ(list->GetRows(), (4 + columns - 1) / columns) << padding;
    }
}

TEST_F(ListTest, ReplacingDestroysOnlyWhatWasGivenForAutomaticDestruction) {
    const auto list = MakeList();
    const auto kept = Items(2);
    // The third argument marks the items given with it, and the mark takes effect at the next
    // replacement: kept is destroyed when next arrives, while next, given with false, survives and
    // merely loses its parent.
    list->SetList(kept, true, true);
    const auto next = Items(2);
    list->SetList(next, true, false);
    Step();
    EXPECT_FALSE(kept[0]);
    list->SetList(Items(1), true, false);
    Step();
    ASSERT_TRUE(next[0]);
    EXPECT_FALSE(next[0]->GetTransform()->Parent());
    list->Clear(true);
    Step();
    EXPECT_EQ(list->GetListItemCount(), 0);
    EXPECT_EQ(list->Content()->GetTransform()->ChildCount(), 0);
}

TEST_F(ListTest, ItsOwnItemsGivenBackAreKeptAndLaidOutAnew) {
    const auto list = MakeList();
    const auto items = Items(3);
    list->SetList(items, true, true);
    // These items are marked for destruction on replacement, so giving the list its own group must
    // not destroy what it is about to place again. The second argument turns the list from
    // vertical to horizontal.
    list->SetList(list->GetListItemGroup(), false, true);
    Step();
    EXPECT_THAT(list->GetListItemGroup(), ElementsAreArray(items));
    for (const auto& item : items) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetTransform()->Parent(), list->Content()->GetTransform());
    }
    EXPECT_FALSE(list->isVertical());
}

TEST_F(ListTest, ScrollsAnItemIntoViewWithinTheContent) {
    const auto list = MakeList();
    list->SetList(Items(2), true, false);
    list->ScrollItemToViewPort(3);
    EXPECT_FLOAT_EQ(list->Content()->GetTransform()->LocalPosition().y, 0);

    list->SetList(Items(40), true, false);
    // Forty items make ten rows, 900 high. The argument counts rows here: 2 gives 2 * 90 = 180,
    // though item 2 itself lies in the first row. A row too far stops at 900 - 300 = 600, where
    // the content's end meets the view's.
    list->ScrollItemToViewPort(2);
    EXPECT_FLOAT_EQ(list->Content()->GetTransform()->LocalPosition().y, 180);
    list->ScrollItemToViewPort(100);
    EXPECT_FLOAT_EQ(list->Content()->GetTransform()->LocalPosition().y, Height(list->Content()) - 300);

    // Across, the content is sized as one row and scrolls to the left.
    list->scrollRect()->horizontal = true;
    list->scrollRect()->vertical = false;
    list->SetList(Items(10), false, false);
    const auto content = list->Content()->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(content->GetRect().width, 100 + 120 * 9 + 10);
    // A column step is 120, so 3 gives -360; 9 would give -1080, but a width of 1190 leaves only
    // 690 to scroll.
    list->ScrollItemToViewPort(3);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, -360);
    list->ScrollItemToViewPort(9);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, -(content->GetRect().width - 500));
}

TEST_F(ListTest, AsksForMoreEntriesAsItScrollsDown) {
    const auto list = MakeList();
    std::vector<int> asked;
    list->LoadHeadCallBack = [&](int first) { asked.push_back(first); };
    list->BufferSize = 10;
    list->InitialItemNum = 20;
    // Batches of BufferSize are asked for by their first entry until InitialItemNum is covered: 0
    // and 10 for 20 entries.
    list->InitLoadHead();
    EXPECT_THAT(asked, ElementsAre(0, 10));
    asked.clear();
    list->IsLoadedHead = true;
    Step();
    EXPECT_THAT(asked, ElementsAre(20));
    Step(3);
    EXPECT_THAT(asked, ElementsAre(20));
    list->Content()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 900});
    Step(3);
    EXPECT_THAT(asked, ElementsAre(20, 30));
    list->SetList(Items(30), true, false);
    list->Content()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 1800});
    Step(3);
    EXPECT_THAT(asked, ElementsAre(20, 30, 40));

    list->DisableScroll();
    EXPECT_FALSE(list->scrollRect()->Enabled());
    list->DisableGridLayout();
    EXPECT_FALSE(list->Content()->GetComponent<GridLayoutGroup>()->Enabled());
    list->EnableGridLayout();
    list->EnableScroll();
    EXPECT_TRUE(list->scrollRect()->Enabled());
}

}  // namespace
}  // namespace qz
