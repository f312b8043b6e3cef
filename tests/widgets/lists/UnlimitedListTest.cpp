/*
 * Checks a scrolling list whose entries differ in length and whose items are pooled. Each list
 * comes from MakeList, which builds the view from JSON and hands Init the template, the spacing
 * and a function that reads an entry's size from the entry itself. SetItemDataList supplies the
 * entries, after which tests move the content by drag, fling or direct position. CheckCovered then
 * recomputes the expected places from the sizes alone, so it does not rely on the list's own
 * bookkeeping. Most moves need one or more Steps first, because the list refills itself frame by
 * frame.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "runtime/text/Format.h"
#include "tests/support/UiTest.h"
#include "widgets/lists/UnlimitedList.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Counts how often it lets go of its entry.
class CountingItem : public UnlimitedItem {
    QZ_TYPE(CountingItem, UnlimitedItem, "Test.CountingItem")

public:
    void Clear() override {
        // The base does the real release; the count only records that it happened.
        UnlimitedItem::Clear();
        ++cleared;
    }

    int cleared = 0;
};

std::shared_ptr<ObservableList<int>> Sizes(std::vector<int> sizes) {
    return New<ObservableList<int>>(sizes);
}

// Entries are plain integers that serve as their own sizes, so expected positions can be worked
// out by hand.
class UnlimitedListTest : public test::UiTest {
protected:
    /// A list whose entries are their own sizes, in a view 400 units long.
    Ref<UnlimitedList> MakeList(bool vertical = true, float spacing = 10) {
        // The template is 60 long and inset by 5 on both sides. Shown items must take their length
        // from the entry but keep the inset. The deceleration rate of 0.9 lets a fling run on past
        // many entries after release.
        const auto object = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [400, 400]}}, "Image": {{}},
            "ScrollRect": {{"content": "Content", "horizontal": {0}, "vertical": {1}, "decelerationRate": 0.9}},
            "UnlimitedList": {{"_direction": "{2}"}},
            "children": {{
                "Item": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                    "offsetMin": [5, -60], "offsetMax": [-5, 0]}}, "Image": {{}},
                    "CountingItem": {{}}}},
                "Content": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                    "sizeDelta": [400, 400]}}}}}}}})",
                                              vertical ? "false" : "true", vertical ? "true" : "false",
                                              vertical ? "Vertical" : "Horizontal"));
        Step();
        const auto list = object->GetComponent<UnlimitedList>();
        template_ = object->GetTransform()->Find("Item")->GetGameObject();
        // EXPECT rather than ASSERT, since the fatal macros only work in functions that return
        // void.
        EXPECT_TRUE(list->Init(template_, spacing, [](const Value& entry) { return entry.As<float>(); }));
        return list;
    }

    /// The shown items follow one another from their entries' starts and cover the view.
    static void CheckCovered(const Ref<UnlimitedList>& list, float spacing = 10) {
        const auto& shown = list->ShownItems();
        ASSERT_FALSE(shown.empty());
        // The factor is -1 for a vertical list, whose items go down from the top, and 1 for a
        // horizontal one. Multiplying by it turns a distance along the list into a coordinate, and
        // back.
        const float d = static_cast<float>(list->DirectionFactor());
        float start = 0;
        // Sums the entries before the first shown one. With sizes of 90 and spacing 10, a first
        // index of 2 gives a start of 200.
        for (int i = 0; i < shown.front()->Index; ++i) start += list->GetItemData(i).As<float>() + spacing;
        for (const Ref<UnlimitedItem>& item : shown) {
            EXPECT_FLOAT_EQ(item->Position(), start * d) << item->Index;
            start += list->GetItemData(item->Index).As<float>() + spacing;
        }
        const float scrolled = -list->ContentPositon() * d;
        const float first = -shown.front()->Position() * d;
        EXPECT_LE(first, scrolled + 0.01f);
        // After the loop, start is one spacing past the last item's end. That end must reach the
        // far edge of the view, or the end of the content where that comes sooner. The 0.01
        // absorbs rounding.
        EXPECT_GE(start - spacing, std::min(scrolled + list->ViewSize(), list->ContentSize()) - 0.01f);
        EXPECT_EQ(list->MinShowIndex(), shown.front()->Index);
        EXPECT_EQ(list->MaxShowIndex(), shown.back()->Index);
    }

    // The item template of the last MakeList call; a second list in the same test replaces it.
    Ref<GameObject> template_;
};

TEST_F(UnlimitedListTest, MeasuresItsEntriesAndShowsThoseInView) {
    const auto list = MakeList();
    // Init hides the template, so that it does not appear among the items.
    EXPECT_FALSE(template_->ActiveSelf());
    list->SetItemDataList(Sizes({100, 50, 80}), true, true);
    // 100 + 50 + 80 plus two gaps of 10; there is no spacing after the last entry.
    EXPECT_FLOAT_EQ(list->ContentSize(), 250);
    EXPECT_EQ(list->ShownItems().size(), 3u);
    CheckCovered(list);
    EXPECT_FLOAT_EQ(list->ContentGo()->GetComponent<RectTransform>()->GetRect().height, 250);
    list->SetScrollPosition(300);
    // The content of 250 is shorter than the view of 400, so there is no room to scroll and the
    // position stays 0.
    EXPECT_FLOAT_EQ(list->ContentPositon(), 0);
    EXPECT_FLOAT_EQ(list->ShownItems()[1]->GetComponent<RectTransform>()->GetRect().height, 50);

    list->SetItemDataList(Sizes({}), true, true);
    EXPECT_THAT(list->ShownItems(), IsEmpty());
    EXPECT_FLOAT_EQ(list->ContentSize(), 0);
    EXPECT_FALSE(list->GetLastItem());

    const auto across = MakeList(false);
    across->SetItemDataList(Sizes(std::vector<int>(10, 95)), true, true);
    // Ten times 95 plus nine gaps of 10.
    EXPECT_FLOAT_EQ(across->ContentSize(), 1040);
    across->GoTail();
    // The tail is 1040 - 400 = 640 along. A horizontal list moves its content left, hence the
    // minus sign.
    EXPECT_FLOAT_EQ(across->ContentPositon(), -640);
    CheckCovered(across);
    EXPECT_EQ(across->GetLastItem()->Index, 9);
    across->GoHead();
    EXPECT_FLOAT_EQ(across->ContentPositon(), 0);

    auto withoutItem = AddToStage(R"({"RectTransform": {}, "ScrollRect": {}, "UnlimitedList": {}})");
    // Init reports failure when the template carries no UnlimitedItem.
    EXPECT_FALSE(withoutItem->GetComponent<UnlimitedList>()->Init(
        test::MakeObject(R"({"RectTransform": {}})", withoutItem->GetTransform()), 0, nullptr));
}

TEST_F(UnlimitedListTest, FlingsLeaveNoGapsOnceTheContentStops) {
    const auto list = MakeList();
    std::vector<int> sizes;
    // Sizes cycle through 40, 70, 100, 130 and 160, so a position worked out from one fixed size
    // would be wrong.
    for (int i = 0; i < 300; ++i) sizes.push_back(40 + i % 5 * 30);
    list->SetItemDataList(Sizes(sizes), true, true);
    CheckCovered(list);
    const auto scroll = list->GetComponent<ScrollRect>();
    user.Drag(list, {0, 400}, 2);
    Step(3);
    EXPECT_GT(scroll->velocity.y, 1000);
    // Coverage is only checked once the content rests, as a fast fling can outrun the refilling.
    EXPECT_TRUE(StepUntil([&] { return scroll->velocity == Vector2(); }));
    // One item at each end in each frame, for as long as the view has gaps.
    Step(60);
    EXPECT_GT(list->ContentPositon(), 1000);
    CheckCovered(list);

    user.Drag(list, {0, -300}, 2);
    EXPECT_TRUE(StepUntil([&] { return scroll->velocity == Vector2(); }));
    Step(60);
    CheckCovered(list);

    // A scroll-bar jump moves the content without a drag.
    list->SetContentPositon(list->ContentPositon() + 3000);
    // The jump leaves many entries to catch up with, so it gets more frames than a fling.
    Step(200);
    CheckCovered(list);
}

TEST_F(UnlimitedListTest, ItemsThatScrollOutAreClearedAndPooledOldestFirst) {
    const auto list = MakeList();
    list->SetItemDataList(Sizes(std::vector<int>(20, 90)), true, true);
    // A copy of the shown items, kept to follow the same objects through the pool after the list
    // has moved on.
    const std::vector<Ref<UnlimitedItem>> first = list->ShownItems();
    // Entries start every 100 units. The one starting at 400, exactly on the edge of the view,
    // counts as shown.
    ASSERT_EQ(first.size(), 5u);
    // A changed scale stands for whatever an item did to itself while shown; reuse has to undo it.
    for (const auto& item : first) item->GetTransform()->SetLocalScale({2, 2, 2});
    // At 101 entry 0, which ends at 90, is out of view, and entry 5, which starts at 500, is
    // inside the far edge at 501.
    list->SetContentPositon(101);
    Step();
    // The item that left is cleared, pooled and, as the oldest in the pool, taken for the entry that came in.
    EXPECT_EQ(Cast<CountingItem>(first[0])->cleared, 1);
    EXPECT_EQ(first[0]->Index, 5);
    EXPECT_EQ(list->ShownItems().back(), first[0]);
    const auto rect = first[0]->GetComponent<RectTransform>();
    EXPECT_EQ(rect->LocalScale(), Vector3(1));
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 5);
    EXPECT_FLOAT_EQ(rect->OffsetMax().x, -5);
    CheckCovered(list);

    // A jump pools without clearing.
    list->SetScrollPosition(0);
    EXPECT_EQ(Cast<CountingItem>(first[1])->cleared, 0);
    // The shown items were first[1] to first[4] and then first[0]. They are pooled in that order,
    // so entry 0 takes first[1].
    EXPECT_EQ(list->ShownItems().front(), first[1]);
    EXPECT_EQ(first[1]->GetTransform()->Parent()->Name(), "Content");
    CheckCovered(list);

    list->UpdateShow();
    list->ClearAll();
    EXPECT_THAT(list->ShownItems(), IsEmpty());
    EXPECT_EQ(Cast<CountingItem>(first[1])->cleared, 0);
    EXPECT_FALSE(first[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first[1]->GetTransform()->Parent()->Name(), "cache_root");
    // ClearAll drops the entries as well as the items, so even index 0 is out of range.
    EXPECT_THROW(list->GetItemData(0), ArgumentOutOfRangeException);
}

TEST_F(UnlimitedListTest, ItemLargerThanTheViewIsReplacedWhenItLeaves) {
    const auto list = MakeList();
    list->SetItemDataList(Sizes(std::vector<int>(10, 500)), true, true);
    ASSERT_EQ(list->ShownItems().size(), 1u);
    // Entries start every 510 units, so entry 3 covers 1530 to 2030 and holds position 1800. None
    // of the entries now in view was shown before, so nothing is left to extend from.
    list->SetContentPositon(1800);
    Step();
    CheckCovered(list);
    EXPECT_EQ(list->ShownItems().front()->Index, 3);
}

TEST_F(UnlimitedListTest, ResizedViewIsFilledAgain) {
    const auto list = MakeList();
    list->SetItemDataList(Sizes(std::vector<int>(30, 50)), true, false);
    // With the last argument false nothing is shown at once; the next frame fills the view.
    EXPECT_THAT(list->ShownItems(), IsEmpty());
    Step();
    CheckCovered(list);
    list->GetComponent<RectTransform>()->SetSizeDelta({400, 700});
    Step();
    // The list takes in its new length here, and must fill the added space in the same call.
    list->ResetSize();
    EXPECT_FLOAT_EQ(list->ViewSize(), 700);
    CheckCovered(list);
    // Entries start every 60 units. Entry 11 starts at 660, inside the 700, and entry 12 at 720,
    // outside it.
    EXPECT_EQ(list->ShownItems().size(), 12u);
}

}  // namespace
}  // namespace qz
