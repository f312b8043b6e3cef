/*
 * Checks a group that shows items page by page, loading page and item templates from a bundle and
 * keeping pages near the shown one ready. A test sets up resources, counts and callbacks in that
 * order, runs the group's routines to their end over several frames, and compares what the
 * callbacks recorded. Page callbacks go into a list of texts that reading empties, while item
 * fills are counted by index, which shows a page filled twice or not at all.
 */
#include "engine/ui/text/Text.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TestContent.h"
#include "widgets/lists/TableGroup.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

/// A group whose page and item templates come from the "ui" bundle; it records what it is told.
class Pages : public test::FrameworkTest {
protected:
    Pages() {
        content.Add("UI/Page.template.json", R"({"RectTransform": {"sizeDelta": [400, 600]}, "TablePage": {}})");
        content.Add("UI/Cell.template.json", R"({"RectTransform": {"sizeDelta": [80, 40]}, "Text": {}})");
        content.Add("UI/Plain.template.json", R"({"RectTransform": {}})");
    }

    void Make(int perPage, int total, std::string pageName = "Page") {
        group = MakeObject(R"({"RectTransform": {}, "TableGroup": {}})")->GetComponent<TableGroup>();
        group->InitRes(pageName, "ui.vessel3d", "Cell", "ui.vessel3d");
        group->InitCount(perPage, total);
        // Makes one recorder for each kind of page event, which also checks that the page passed
        // carries the index passed. The text is held as a pointer, which is enough for the
        // literals given below.
        const auto note = [this](const char* what) {
            return TableGroup::PageFunc([this, what](const Ref<GameObject>& page, int index) {
                EXPECT_EQ(page->GetComponent<TablePage>()->GetPageIndex(), index);
                told.push_back(Format("{0} {1}", what, index));
            });
        };
        group->InitDelegate(
            [this](const Ref<GameObject>& item, int index) {
                filled[index] += 1;
                item->GetComponent<Text>()->SetText(ToText(index));
            },
            note("in"), note("out"), note("view"), note("hidden"));
    }
    /// Runs the routine on the group to its end.
    void Run(Routine routine) {
        const RoutineHandle handle = group->StartCoroutine(std::move(routine));
        // The handle may turn empty once the routine is over, so that counts as finished too.
        ASSERT_TRUE(StepUntil([&] { return !handle || !handle->IsRunning(); }));
    }
    std::vector<std::string> Told() { return std::exchange(told, {}); }
    std::vector<int> PageNumbers() const {
        std::vector<int> numbers;
        for (const auto& child : group->GetTransform()->Children()) {
            numbers.push_back(child->GetComponent<TablePage>()->GetPageIndex());
        }
        return numbers;
    }
    std::string TextOf(int item) const { return group->GetItemGo(item)->GetComponent<Text>()->GetText(); }

    Ref<TableGroup> group;
    std::vector<std::string> told;
    std::map<int, int> filled;
};

TEST_F(Pages, FirstPageBuffersItsNeighboursAndReportsTheView) {
    Make(10, 25);
    EXPECT_EQ(TableGroup::GetMaxPageCount(25, 10), 3);
    EXPECT_EQ(TableGroup::GetMaxPageCount(30, 10), 3);
    // Up to three pages on either side are made ready, here only 1 and 2, as 25 items give three
    // pages. Siblings run from the highest page to the lowest, whatever order they were made in.
    // Ready pages are filled but reported as hidden.
    Run(group->ShowPage(0));
    EXPECT_THAT(PageNumbers(), ElementsAre(2, 1, 0));
    EXPECT_THAT(Told(), ElementsAre("view 0", "hidden 1", "hidden 2"));
    EXPECT_EQ(filled.size(), 25u);
    for (const auto& [index, times] : filled) EXPECT_EQ(times, 1) << index;

    EXPECT_EQ(group->GetPageItemsCount(2), 5);
    EXPECT_EQ(group->GetPage(2)->GetPageItemGos().size(), 5u);
    // Item 23 is on page 23 / 10 = 2 at place 23 % 10 = 3. GetItemIndex gives that place within
    // the page, not the overall index, and -1 for an object that is no item.
    EXPECT_EQ(TextOf(23), "23");
    EXPECT_EQ(group->GetItemGo(23), group->GetPage(2)->GetItemGo(3));
    EXPECT_EQ(group->GetItemIndex(group->GetItemGo(23)), 3);
    EXPECT_EQ(group->GetItemIndex(group->GetGameObject()), -1);

    EXPECT_EQ(group->GetPageItemsCount(3), 0);
    EXPECT_EQ(TakeLogs("TableGroup :: GetPageItemsCount :  (pageIndex >= maxPageCount), pageIndex = 3, "
                       "maxPageCount = 3"),
              1);
    EXPECT_FALSE(group->GetPage(7));
    EXPECT_EQ(TakeLogs("TableGroup :: GetPage : (!_pageDic.ContainsKey(index))"), 1);
}

TEST_F(Pages, PagesOutsideTheCountAreRefused) {
    Make(10, 25);
    // With three pages, 3 is the first index past the end. Reading the log also removes the
    // messages, so each round finds exactly one.
    for (const int index : {3, -1}) {
        Run(group->ShowPage(index));
        EXPECT_EQ(TakeLogs("TableGroup :: ShowPage : ((index >= maxPageCount))"), 1) << index;
    }
    EXPECT_EQ(group->GetTransform()->ChildCount(), 0);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_TRUE(filled.empty());

    const auto unset = MakeObject(R"({"TableGroup": {}})")->GetComponent<TableGroup>();
    // The message is there without a frame being run, so the setup is checked as soon as the
    // routine starts.
    const RoutineHandle handle = unset->StartCoroutine(unset->ShowPage(0));
    EXPECT_EQ(TakeLogs("Please do 'InitRes' and 'InitCount' and 'InitDelegate' first!"), 1);
}

TEST_F(Pages, TurningReportsEachPageOnTheWay) {
    Make(10, 200);
    Run(group->ShowPage(2));
    Told();
    // Turning forward puts each page on the way in view, from the old to the new, then reports the
    // pages left behind as out. Turning back reports the pages it brings back as in, from 4 down
    // to the target 2, and the target itself must not be hidden.
    Run(group->ShowPage(5));
    // Out of view in the order the pages were made: 2, its neighbours 3 to 5 and 1 to 0, then 6 to 8 for page 5.
    EXPECT_THAT(Told(),
                ElementsAre("view 2", "view 3", "view 4", "view 5", "out 2", "out 3", "out 4", "hidden 2", "hidden 3",
                            "hidden 4", "hidden 1", "hidden 0", "hidden 6", "hidden 7", "hidden 8"));
    Run(group->ShowPage(2));
    const auto back = Told();
    ASSERT_GE(back.size(), 7u);
    EXPECT_THAT(std::vector(back.begin(), back.begin() + 7),
                ElementsAre("view 5", "view 4", "view 3", "view 2", "in 4", "in 3", "in 2"));
    EXPECT_EQ(std::ranges::count(back, std::string("hidden 2")), 0);
    EXPECT_EQ(group->GetCurrPageIndex(), 2);
}

TEST_F(Pages, ShowingTwiceWhileLoadingMakesEachPageOnceAndKeepsTheOrder) {
    Make(10, 200);
    const RoutineHandle first = group->StartCoroutine(group->ShowPage(0));
    // Started before the first routine has finished loading, so both want the same pages; a page
    // made twice would appear twice among the children.
    const RoutineHandle second = group->StartCoroutine(group->ShowPage(0));
    ASSERT_TRUE(StepUntil([&] { return !first->IsRunning() && !second->IsRunning(); }));
    EXPECT_THAT(PageNumbers(), ElementsAre(3, 2, 1, 0));

    Run(group->ShowPage(9));
    // Page 9 and three on either side; the jump leaves 4 and 5 unmade.
    EXPECT_THAT(PageNumbers(), ElementsAre(12, 11, 10, 9, 8, 7, 6, 3, 2, 1, 0));
    // Pages 0 to 3 hold items 0 to 39 and pages 6 to 12 hold 60 to 129; nothing between them may
    // have been filled.
    for (const auto& [index, times] : filled) {
        EXPECT_TRUE(index < 40 || (index >= 60 && index < 130)) << index;
    }
    EXPECT_EQ(TextOf(95), "95");
    EXPECT_EQ(group->GetCurrPageIndex(), 9);
}

TEST_F(Pages, ItemCopiesAreHiddenNotDestroyed) {
    Make(10, 25);
    Run(group->ShowPage(0));
    const auto page = group->GetPage(0);
    // The page keeps its ten copies and only switches five off, so the child count alone does not
    // tell how many items show.
    group->SetPageItemsCount(5);
    EXPECT_EQ(page->GetTransform()->ChildCount(), 10);
    int shown = 0;
    for (const auto& child : page->GetTransform()->Children()) shown += child->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 5);

    // A smaller count hides the pages past its end; a refresh refills the rest.
    group->InitCount(10, 15);
    EXPECT_FALSE(group->GetPage(2)->GetGameObject()->ActiveSelf());
    filled.clear();
    Run(group->UpdateAllPages());
    EXPECT_EQ(filled.size(), 15u);
    EXPECT_EQ(group->GetPage(1)->GetPageItemsCount(), 5);
}

TEST_F(Pages, PageTemplateWithoutItsComponentIsReported) {
    Make(10, 25, "Plain");
    Run(group->CreatePage(0));
    // The copy of the template remains under the group even though it is not accepted as a page.
    EXPECT_EQ(TakeLogs("TableGroup :: CreatePage : (page == null)"), 1);
    EXPECT_EQ(group->GetTransform()->ChildCount(), 1);
}

}  // namespace
}  // namespace qz
