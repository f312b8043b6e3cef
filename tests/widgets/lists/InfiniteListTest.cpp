/*
 * Checks a list that shows many entries with few cells by moving the cells along as it scrolls.
 * MakeList builds the scroll view, an inactive cell template and the content; Data then binds
 * numbers, and the ListCell on each cell records the index and entry it was last given. CheckCells
 * compares these records with the data and the expected positions, CheckView adds that no line in
 * view lacks a cell, and Fling can run that check on every frame. Callbacks that must see the
 * first binding are set before Data. After the content is moved by hand, a Step is needed before
 * the cells follow.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "runtime/text/Format.h"
#include "tests/support/UiTest.h"
#include "widgets/input/pointer/PointerEventListener.h"
#include "widgets/lists/InfiniteList.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Shows its entry, a number, as its label.
class ListCell : public Script, public IInfiniteListItem {
    // The list finds this class by the name "Test.ListCell", which MakeList passes as itemType;
    // the cell template itself carries no ListCell, so the two strings have to agree.
    QZ_TYPE(ListCell, Script, "Test.ListCell", IInfiniteListItem)

public:
    void UpdateItem(int index, const Ref<GameObject>& cell, const Value& data,
                    const Ref<ScrollRect>& /*list*/) override {
        shownIndex = index;
        shown = data.As<int>();
        cell->GetComponentInChildren<Text>(true)->SetText(ToText(shown));
    }
    void RefreshItemUI() override { ++refreshed; }

    // -1 stands for a cell that was never bound; the indices and entries used here start at 0.
    int shownIndex = -1;
    int shown = -1;
    int refreshed = 0;
};

// Entries are consecutive, so with `from` at 0 an entry equals its index and a misplaced cell
// shows at once. The list is shared, which lets a test append to it after handing it over.
std::shared_ptr<ObservableList<int>> Numbers(int count, int from = 0) {
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i) numbers[i] = from + i;
    return New<ObservableList<int>>(numbers);
}

class InfiniteListTest : public test::UiTest {
protected:
    /// A vertical list of 4 visible rows of 3 cells, 2 buffer rows, with spacing, in the middle of the screen.
    Ref<InfiniteList> MakeList(std::string_view extra = "", std::string_view scroll = R"("horizontal": false)",
                               bool step = true, std::string_view cell = R"("Button": {}, "ListItemBehaviour": {})") {
        // `extra` follows the last key of InfiniteList, so it has to open with a comma, and an
        // m_Page in it takes the place of the [4, 3] before it. The content hangs by its top left
        // corner, so cells lie at positive x and negative y.
        const auto object = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [400, 460]}},
            "Image": {{"color": "#303030"}}, "RectMask2D": {{}},
            "ScrollRect": {{"content": "Content", {1}}},
            "InfiniteList": {{"m_Cell": "Cell", "m_Page": [4, 3], "m_BufferNo": 2, "m_ItemSpacing": [10, 30],
                "itemType": "Test.ListCell"{0}}},
            "children": {{
                "Cell": {{"active": false, "RectTransform": {{"sizeDelta": [120, 100]}}, "Image": {{"color": "#3060c0"}},
                    {2},
                    "children": {{"Label": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1]}},
                        "Text": {{"fontSize": 40, "alignment": "MiddleCenter"}}}}}}}},
                "Content": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}}}}}}})",
                                              extra, scroll, cell));
        // A test passes false when it needs to set its callbacks and data before the first frame.
        if (step) Step();
        return object->GetComponent<InfiniteList>();
    }

    static Ref<ListCell> CellOf(const Ref<RectTransform>& cell) { return cell->GetComponent<ListCell>(); }

    /// Every shown cell stands where its entry belongs and shows it. Gives the entries shown.
    static std::vector<int> CheckCells(const Ref<InfiniteList>& list) {
        std::vector<int> shown;
        for (const Ref<RectTransform>& cell : list->GetListItemGroup()) {
            // Inactive cells show nothing, so what they last recorded is not compared.
            if (!cell->GetGameObject()->ActiveSelf()) continue;
            const int entry = CellOf(cell)->shown;
            // Looks the entry up again by the recorded index, so a cell that kept an old entry
            // after moving fails here, and one left in its old place fails on the next check.
            EXPECT_EQ(entry, list->Datas()->GetValue(CellOf(cell)->shownIndex).As<int>());
            EXPECT_EQ(cell->AnchoredPosition(), list->GetPosByIndex(CellOf(cell)->shownIndex)) << entry;
            shown.push_back(entry);
        }
        return shown;
    }

    /// Flings the list toward its end (a positive way) or start until it stops moving. With `checkView`, each frame
    /// is checked with CheckView, which asks that the page and buffer lines cover the view.
    void Fling(const Ref<InfiniteList>& list, float way, bool checkView = false) {
        // Content moves left as a horizontal list goes toward its end and up as a vertical one
        // does, hence the opposite signs of the drag.
        const bool across = list->direction == InfiniteList::Direction::Horizontal;
        const std::size_t cells = list->GetListItemGroup().size();
        // At most 20 drags, each followed by 150 frames for the movement to die down. A long list
        // may need more, so some tests fling twice.
        for (int i = 0; i < 20; ++i) {
            const float before = list->DirectionPos();
            user.Drag(list, across ? Vector2(-way, 0) : Vector2(0, way), 3);
            for (int frame = 0; frame < 150; ++frame) {
                Step();
                if (checkView) CheckView(list);
                // Scrolling may only move cells, never create or destroy them. A failed ASSERT
                // leaves just this function, and the test goes on.
                ASSERT_EQ(list->GetListItemGroup().size(), cells);
            }
            if (std::abs(list->DirectionPos() - before) < 1) return;
        }
    }

    /// Every entry of the lines that the view shows has a cell, and every cell shows its entry in its place.
    static void CheckView(const Ref<InfiniteList>& list) {
        // The cells are checked first, so an entry counts as shown only from a cell whose place
        // and data were compared too.
        const std::vector<int> shown = CheckCells(list);
        const bool across = list->direction == InfiniteList::Direction::Horizontal;
        const float cell = across ? list->CellRect().x : list->CellRect().y;
        const float step = cell + (across ? list->m_ItemSpacing.x : list->m_ItemSpacing.y);
        // How far the list was scrolled when it last placed its cells, from the start of its first line. The scroll
        // view moves the content later in the frame, and the cells follow in the next; the buffer lines cover that.
        const float scrolled = std::max(across ? -list->m_PrevDirectionPos : list->m_PrevDirectionPos, 0.f);
        const float top = scrolled - (across ? 0 : list->paddingTop);
        const Rect view = list->GetComponent<RectTransform>()->GetRect();
        const float bottom = top + (across ? view.width : view.height);
        const int perLine = list->PageScale();
        // The padding can make `top` negative, so the first line is held at 0.
        for (int line = std::max(static_cast<int>(top / step), 0); line * step < bottom; ++line) {
            if (line * step + cell <= top) continue;
            // The last line may be partly filled, so the count of the data ends it early.
            for (int entry = line * perLine; entry < (line + 1) * perLine && entry < list->Datas()->Count(); ++entry) {
                ASSERT_THAT(shown, ::testing::Contains(entry)) << "at " << list->m_PrevDirectionPos;
            }
        }
    }
};

TEST_F(InfiniteListTest, LaysOutItsGridFromPageSpacingAndPadding) {
    const auto list = MakeList(R"(, "paddingTop": 20, "paddingBottom": 7)");
    EXPECT_EQ(list->direction, InfiniteList::Direction::Vertical);
    EXPECT_EQ(list->ContentGo->Name(), "Content");
    list->Data(Numbers(0));
    EXPECT_THAT(list->GetListItemGroup(), IsEmpty());
    // No lines leave 5 plus the paddings, less the one gap that is taken off after the last line:
    // 5 + 20 + 7 - 30 = 2.
    EXPECT_FLOAT_EQ(list->m_Rect->GetRect().height, 5 + 20 + 7 - 30);

    list->Data(Numbers(100));
    // Four lines of the page and two buffer lines, each of 3 cells: 6 x 3 = 18, however many
    // entries there are.
    EXPECT_EQ(list->GetListItemGroup().size(), 18u);
    EXPECT_EQ(list->InstantiateSize(), Vector2(6, 3));
    // 100 entries need 34 lines: 33 full steps and a last cell without its gap.
    EXPECT_FLOAT_EQ(list->m_Rect->GetRect().height, 33 * 130 + 100 + 5 + 20 + 7);
    EXPECT_FLOAT_EQ(list->m_Rect->GetRect().width, 2 * 130 + 120 + 5);
    EXPECT_EQ(list->GetPosByIndex(4), Vector2(130 + 60, -20 - 130 - 50));
    EXPECT_THAT(CheckCells(list), ::testing::SizeIs(18));

    list->Data(Numbers(5));
    // With fewer entries than the 18 cells of page and buffer, each entry gets one cell and no
    // spare ones are made.
    EXPECT_EQ(list->GetListItemGroup().size(), 5u);
    Step();
    EXPECT_THAT(CheckCells(list), ElementsAre(0, 1, 2, 3, 4));

    const auto across = MakeList(R"(, "m_Page": [2, 3])", R"("vertical": false)");
    EXPECT_EQ(across->direction, InfiniteList::Direction::Horizontal);
    // A horizontal list fills each column downward first. With two rows, entry 5 is in column 5 /
    // 2 = 2 and row 5 % 2 = 1.
    for (const auto& [index, column, row] : {std::tuple{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {5, 2, 1}}) {
        EXPECT_EQ(across->GetPosByIndex(index), Vector2(column * 130 + 60, -row * 130 - 50)) << index;
    }
    // Seven entries in two rows take four columns, the last one half full.
    EXPECT_EQ(across->GetRectByNum(7), Vector2(2, 4));
    // A scroll view that scrolls both ways makes a horizontal list.
    EXPECT_EQ(MakeList("", R"("vertical": true)")->direction, InfiniteList::Direction::Horizontal);
}

TEST_F(InfiniteListTest, LongSpacedListScrollsToItsLastEntryAndBackWithTheSameCells) {
    // The cells carry no ListItemBehaviour, because one that has no scroll view set keeps a drag
    // to itself and the list would not move.
    const auto list = MakeList(R"(, "paddingTop": 10)", R"("horizontal": false)", true, R"("Button": {})");
    const auto data = Numbers(1000);
    list->Data(data);
    // A copy, since the list reorders its own group as lines go round; for the same reason the
    // later comparisons ignore order.
    const std::vector<Ref<RectTransform>> cells = list->GetListItemGroup();
    int ends = 0;
    list->MoveToEndCB = [&] {
        // The caller's own list grows, and the list is told.
        if (ends++ > 0) return;
        const int count = data->Count();
        data->AddRange(std::vector{1000, 1001, 1002, 1003});
        list->ResetContentSize(count);
    };
    Fling(list, 500, true);
    Fling(list, 500, true);
    EXPECT_GT(ends, 0);
    const std::vector<int> atEnd = CheckCells(list);
    EXPECT_THAT(atEnd, ::testing::Contains(1003));
    EXPECT_THAT(atEnd, ::testing::Contains(999));
    EXPECT_EQ(list->GetListItemGroup().size(), cells.size());
    EXPECT_THAT(list->GetListItemGroup(), ::testing::UnorderedElementsAreArray(cells));

    Fling(list, -500, true);
    Fling(list, -500, true);
    EXPECT_NEAR(list->DirectionPos(), 0, 1);
    EXPECT_THAT(CheckCells(list), ::testing::IsSupersetOf({0, 1, 2, 11}));
    EXPECT_THAT(list->GetListItemGroup(), ::testing::UnorderedElementsAreArray(cells));
}

TEST_F(InfiniteListTest, HorizontalListReachesItsLastColumnAndReportsItsEndAlongX) {
    // Three rows, and three columns of 130 units fill the 400 units of the view.
    const auto list = MakeList(R"(, "m_Page": [3, 3])", R"("vertical": false)", true, R"("Button": {})");
    list->Data(Numbers(200));
    const std::vector<Ref<RectTransform>> cells = list->GetListItemGroup();
    // Three page columns and two buffer columns of 3 rows: 5 x 3 = 15.
    ASSERT_EQ(cells.size(), 15u);
    int ends = 0;
    list->MoveToEndCB = [&] { ++ends; };
    // The end is measured along x: a released list far from it reports nothing.
    user.Drag(list, {-300, 0}, 3);
    StepFor(1);
    EXPECT_LT(list->DirectionPos(), -200);
    EXPECT_EQ(ends, 0);
    Fling(list, 500);
    Fling(list, 500);
    EXPECT_GT(ends, 0);
    // 200 entries fill 66 columns and leave 198 and 199 in the last one; 197 ends the column
    // before it.
    EXPECT_THAT(CheckCells(list), ::testing::IsSupersetOf({197, 198, 199}));
    EXPECT_THAT(list->GetListItemGroup(), ::testing::UnorderedElementsAreArray(cells));

    Fling(list, -500);
    Fling(list, -500);
    EXPECT_NEAR(list->DirectionPos(), 0, 1);
    EXPECT_THAT(CheckCells(list), ::testing::IsSupersetOf({0, 1, 2, 3, 4, 5}));
}

TEST_F(InfiniteListTest, ScrollingFiresItsCallbacksAndMovesCellsOnlyPastTwoLines) {
    // No Step yet, so that UpdateCB is in place for the first frame and its call is counted.
    const auto list = MakeList("", R"("horizontal": false)", false);
    int moves = 0;
    list->UpdateCB = [&] { ++moves; };
    list->Data(Numbers(100));
    Step();
    EXPECT_EQ(moves, 1);
    const auto first = list->GetListItemGroup().front();
    // Exactly two lines, 260 units, is still within the limit: the first cell stays first.
    list->m_Rect->SetAnchoredPosition({0, 2 * 130});
    Step();
    EXPECT_EQ(list->GetListItemGroup().front(), first);
    EXPECT_EQ(moves, 2);
    list->m_Rect->SetAnchoredPosition({0, 2 * 130 + 0.5f});
    Step();
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(list->GetListItemGroup()[15], first);
    EXPECT_EQ(list->dataIndex, 3);
    EXPECT_EQ(CellOf(first)->shown, 18);

    int overflows = 0;
    int ends = 0;
    list->MoveOverFlowCB = [&] { ++overflows; };
    list->MoveToEndCB = [&] { ++ends; };
    // The scroll position at which the content's lower edge meets that of the 460-unit view.
    const float end = list->m_Rect->GetRect().height - 460;
    // Keeps the scroll view from pulling the content back when it is placed 80 past the end.
    list->GetComponent<ScrollRect>()->movementType = MovementType::Unrestricted;
    list->m_Rect->SetAnchoredPosition({0, end - 50});
    // Stands in for the release of a drag. The end is reported only while this is set, and
    // reporting clears it: 50 short of the end still counts, and the later Step without it adds
    // nothing.
    list->isDragEnd = true;
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(list->isDragEnd);
    list->m_Rect->SetAnchoredPosition({0, end + 80});
    list->isDragEnd = true;
    Step();
    EXPECT_EQ(overflows, 1);
    EXPECT_EQ(ends, 2);
    Step();
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(CheckCells(list), ::testing::Contains(99));
}

TEST_F(InfiniteListTest, AListShorterThanItsViewReportsItsEndAfterADrag) {
    // Less than a line, and two whole lines.
    for (const int count : {2, 6}) {
        SCOPED_TRACE(count);
        const auto list = MakeList("", R"("horizontal": false)", true, R"("Button": {})");
        list->Data(Numbers(count));
        int ends = 0;
        list->MoveToEndCB = [&] { ++ends; };
        user.Drag(list, {0, 60}, 3);
        StepFor(1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(list->isDragEnd);
        // Removed before the next round, so that the second drag meets only the second list.
        Destroy(list->GetGameObject());
        Step();
    }
}

TEST_F(InfiniteListTest, EntriesAppendedToAShortListGetCells) {
    const auto list = MakeList();
    const auto data = Numbers(2);
    list->Data(data);
    EXPECT_EQ(list->GetListItemGroup().size(), 2u);
    // 2 + 20 = 22 entries take 8 lines, and the cells grow from 2 to the full 18.
    data->AddRange(std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    list->ResetContentSize(2);
    EXPECT_EQ(list->GetListItemGroup().size(), 18u);
    Step();
    EXPECT_THAT(CheckCells(list), ::testing::SizeIs(18));
    EXPECT_FLOAT_EQ(list->m_Rect->GetRect().height, 7 * 130 + 100 + 5);

    // The entry leaves the data before its cell is given up. No Step follows, so DelListItem
    // itself has to bind the remaining places anew: index 1 shows 2, and index 17 shows 18.
    data->RemoveAt(1);
    list->DelListItem(list->GetListItemGroup()[1]);
    EXPECT_THAT(CheckCells(list),
                ::testing::ElementsAreArray({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));

    list->RefreshItemUI();
    EXPECT_EQ(CellOf(list->GetListItemGroup()[0])->refreshed, 1);
}

TEST_F(InfiniteListTest, ListWithoutCellsScrollsWithoutMovingAny) {
    const auto list = MakeList();
    // The content is made taller by hand, as no data has sized it, so that there is something to
    // scroll with no cells at all.
    list->m_Rect->SetSizeDelta({400, 5000});
    list->m_Rect->SetAnchoredPosition({0, 1000});
    Step(2);
    list->Data(Numbers(50));
    list->Clear();
    list->m_Rect->SetAnchoredPosition({0, 2000});
    Step(2);
    EXPECT_THAT(list->GetListItemGroup(), IsEmpty());
    EXPECT_FALSE(list->GetComponent<EndDragListener>());
}

TEST_F(InfiniteListTest, CellsClickOnShortDragsAndPressLongWithoutAClick) {
    const auto list = MakeList();
    const auto scroll = list->GetComponent<ScrollRect>();
    std::vector<std::string> heard;
    // Set before Data, which binds the cells and calls this for them. The handlers copy `index`, a
    // parameter that is gone by the time a click arrives.
    list->UpdateItemCB = [&](int index, const Value& /*data*/, const Ref<GameObject>& cell) {
        const auto item = cell->GetComponent<ListItemBehaviour>();
        item->ScrollRect = scroll;
        item->OnItemPointerClick = [&heard, index](PointerEventData&) { heard.push_back(Format("click {0}", index)); };
        item->OnItemLongDown = [&heard, index](PointerEventData&) { heard.push_back(Format("long {0}", index)); };
    };
    list->Data(Numbers(100));
    Step();
    const auto cell = list->GetListItemGroup()[4];
    // A drag starts 10 pixels from the press, and on a 720 by 1280 screen it may go on for 1/72 of the height, some
    // 18 pixels, and still click. The finger moves a little in each frame.
    for (const auto& [way, clicks] : {std::pair{8.f, 1}, {10.f, 1}, {14.f, 1}, {30.f, 0}, {40.f, 0}}) {
        const float before = list->DirectionPos();
        user.Drag(cell, {0, way}, 6);
        StepFor(1);
        EXPECT_EQ(std::ranges::count(heard, "click 4"), clicks) << way;
        // Past the click limit the list has to scroll instead, by more than half the finger's way.
        if (clicks == 0) EXPECT_GT(list->DirectionPos() - before, way / 2);
        heard.clear();
        // Leftover speed would carry the list on after the reset and spoil `before` in the next
        // round.
        scroll->StopMovement();
        list->m_Rect->SetAnchoredPosition({});
        Step();
    }

    user.Press(cell);
    // Long enough for the long press to fire while held; the release after it must not add a
    // click.
    StepFor(1.5);
    user.Release();
    StepFor(1);
    EXPECT_THAT(heard, ElementsAre("long 4"));
    EXPECT_FLOAT_EQ(cell->GetComponent<Button>()->Colors().pressedColor.r, 0.78f);

    heard.clear();
    user.Press(cell);
    StepFor(0.5);
    // Hiding the cell after half a second, before the long press is due, has to cancel both
    // outcomes. The 2 seconds that follow would reveal a timer still running.
    cell->GetGameObject()->SetActive(false);
    user.Release();
    cell->GetGameObject()->SetActive(true);
    StepFor(2);
    EXPECT_THAT(heard, IsEmpty());

    // A click that binds the list anew destroys the cell that reported it.
    list->UpdateItemCB = [&](int index, const Value& /*data*/, const Ref<GameObject>& bound) {
        bound->GetComponent<ListItemBehaviour>()->OnItemPointerClick = [&, index](PointerEventData&) {
            // Noted before Data is called, because the copied `index` belongs to the handler of a
            // cell that Data destroys.
            heard.push_back(Format("rebind {0}", index));
            list->Data(Numbers(10, 100));
        };
    };
    list->Data(Numbers(100));
    Step();
    user.Tap(list->GetListItemGroup()[1]);
    EXPECT_THAT(heard, ElementsAre("rebind 1"));
    Step();
    EXPECT_THAT(CheckCells(list), ElementsAre(100, 101, 102, 103, 104, 105, 106, 107, 108, 109));
}

TEST_F(InfiniteListTest, ItemRelaysDragsAndPressTintOnlyWhereSet) {
    const auto list = MakeList();
    list->Data(Numbers(30));
    Step();
    const auto item = list->GetListItemGroup()[0]->GetComponent<ListItemBehaviour>();
    const auto relay = list->GetListItemGroup()[1]->GetComponent<ListItemBehaviour>();
    std::vector<std::string> heard;
    relay->OnItemBeginDrag = [&](const Ref<GameObject>& from, PointerEventData&) {
        heard.push_back("begin " + from->Name());
    };
    relay->OnItemEndDrag = [&](const Ref<GameObject>&, PointerEventData&) { heard.push_back("end"); };
    // Neither a scroll view nor a relay: the drag only reaches the item.
    user.Drag(item, {0, 60}, 3);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FLOAT_EQ(list->DirectionPos(), 0);

    // From here the item's drags go to the second cell, whose handlers get the item as `from`;
    // that is why the name heard is the item's own.
    item->SetScrollBG(relay->GetGameObject());
    user.Drag(item, {0, 60}, 3);
    EXPECT_THAT(heard, ElementsAre("begin " + item->GetGameObject()->Name(), "end"));

    item->SetBtnPressColor(0.5f);
    EXPECT_FLOAT_EQ(item->GetComponent<Button>()->Colors().pressedColor.g, 0.5f);
    // Without a tint transition SetBtnPressColor leaves the colours alone, so the 0.5 from before
    // stays.
    item->GetComponent<Button>()->SetTransition(SelectableTransition::None);
    item->SetBtnPressColor(0.2f);
    EXPECT_FLOAT_EQ(item->GetComponent<Button>()->Colors().pressedColor.g, 0.5f);
}

}  // namespace
}  // namespace qz
