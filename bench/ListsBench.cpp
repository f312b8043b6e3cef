/*
 * Times binding, jumping and scrolling for three list widgets, each built from a JSON description
 * under a fresh canvas. The fling benchmark compares the same grid over 1,000 and 100,000 entries,
 * to show whether the cost of a frame grows with the data. The other two bind 10,000 entries, jump
 * to the middle, return to the top and then scroll, and share ReportBindJumpAndScroll for their
 * bars. Helpers work in seconds per frame, and the conversion to ms or us happens where a figure
 * is reported.
 */
#include "bench/Bars.h"
#include "engine/ui/canvas/Canvas.h"
#include "runtime/text/Format.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestContent.h"
#include "widgets/lists/InfiniteList.h"
#include "widgets/lists/UICircularScrollView.h"
#include "widgets/lists/UnlimitedList.h"

namespace qz::bench {
namespace {

using namespace engine;

// Fills the list with one repeated value, zero unless given, as the benchmarks that use it depend
// on the number of entries and not on their content.
std::shared_ptr<ObservableList<int>> Numbers(int count, int each = 0) {
    return New<ObservableList<int>>(std::vector<int>(count, each));
}

/// A vertical grid of 4 rows of 3 visible cells and 2 buffer rows over `count` entries.
Ref<InfiniteList> MakeGrid(const Ref<Canvas>& canvas, int count) {
    // The cell is inactive because it serves as the template. Its height of 100 and the vertical
    // spacing of 30 give the line pitch of 130 on which FlingFrame relies.
    const auto list = test::MakeObject(R"({"RectTransform": {"sizeDelta": [400, 460]},
        "ScrollRect": {"content": "Content", "horizontal": false, "movementType": "Unrestricted"},
        "InfiniteList": {"m_Cell": "Cell", "m_Page": [4, 3], "m_BufferNo": 2, "m_ItemSpacing": [10, 30]},
        "children": {"Cell": {"active": false, "RectTransform": {"sizeDelta": [120, 100]}, "Image": {}},
            "Content": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}}})",
                                       canvas->GetTransform())
                          ->GetComponent<InfiniteList>();
    list->Data(Numbers(count));
    return list;
}

/// A frame of a fling that passes three lines in each, from the top.
double FlingFrame(test::Sandbox& sandbox, const Ref<InfiniteList>& list) {
    // At three lines a frame, 60 frames pass 180 lines, or 540 entries at 3 to a line. That stays
    // inside the 1,000 entries of the smaller list, so both lists do the same work.
    constexpr int kFrames = 60;
    return BestSeconds(100,
                       [&] {
                           // Back to the top at the start of a run, because the previous run ended
                           // 180 lines down. This takes a frame of its own, which is why the total
                           // is divided by 61 and not by 60.
                           list->m_Rect->SetAnchoredPosition({});
                           sandbox.Step();
                           for (int frame = 1; frame <= kFrames; ++frame) {
                               // 390 is three lines of 100 + 30. Frame 1 puts the content at 390
                               // and frame 60 at 23,400. Changing the cell height or spacing in
                               // MakeGrid means changing this number too.
                               list->m_Rect->SetAnchoredPosition({0, 390.f * static_cast<float>(frame)});
                               sandbox.Step();
                           }
                       }) /
           (kFrames + 1);
}

/// The time of a frame in which `move` scrolls the content once.
double ScrollFrame(test::Sandbox& sandbox, const Action& move) {
    // The time of a whole run is divided by its 60 frames, so the result is an average within the
    // best run. The position is not reset between runs: each goes on from where the last one
    // stopped, and `move` must have room for that.
    constexpr int kFrames = 60;
    return BestSeconds(5,
                       [&] {
                           for (int i = 0; i < kFrames; ++i) {
                               move();
                               sandbox.Step();
                           }
                       }) /
           kFrames;
}

/// The bars of a list over 10,000 entries, in seconds.
void ReportBindJumpAndScroll(double bind, double jump, double frame) {
    // Takes seconds and reports milliseconds. Binding and jumping may each take 16 ms, about one
    // frame at 60 frames a second, while a scrolling frame may take 1 ms.
    AtMost("binding 10,000 entries", bind * 1e3, 16, "ms");
    AtMost("jumping to the middle of them", jump * 1e3, 16, "ms");
    AtMost("a frame of scrolling", frame * 1e3, 1, "ms");
}

}  // namespace

QZ_BENCHMARK(InfiniteListFling) {
    test::Sandbox sandbox;
    const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    const auto small = MakeGrid(canvas, 1000);
    const auto large = MakeGrid(canvas, 100000);
    sandbox.Step();
    // A copy of the group, so its size stays as it was before the flinging, and the difference
    // below shows cells added since.
    const auto cells = large->GetListItemGroup();
    // Alternately, so that both meet the same machine.
    double smallFrame = 1e9;
    // Both start far above any real frame time, so the first round replaces them.
    double largeFrame = 1e9;
    // Keeps the best of three rounds for each list, so a slow spell of the machine in one round
    // does not decide the ratio.
    for (int round = 0; round < 3; ++round) {
        smallFrame = std::min(smallFrame, FlingFrame(sandbox, small));
        largeFrame = std::min(largeFrame, FlingFrame(sandbox, large));
    }
    Note("a fling frame over 1,000 entries", smallFrame * 1e6, "us");
    Note("a fling frame over 100,000 entries", largeFrame * 1e6, "us");
    // A ratio of 1 would mean that 100 times the entries cost nothing more per frame; the bar
    // leaves 20% for noise.
    AtMost("the second as a share of the first", largeFrame / smallFrame, 1.2, "times");
    AtMost("cells made while flinging", static_cast<double>(large->GetListItemGroup().size() - cells.size()), 0,
           "cells");
    // Both lists went the whole way: 180 lines of 3, from the top.
    Note("the first entry shown after a fling over 100,000 entries", large->dataIndex, "entries");
}

QZ_BENCHMARK(UnlimitedListBindAndScroll) {
    test::Sandbox sandbox;
    const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    const auto object = test::MakeObject(R"({"RectTransform": {"sizeDelta": [400, 800]},
        "ScrollRect": {"content": "Content", "horizontal": false, "movementType": "Unrestricted"},
        "UnlimitedList": {},
        "children": {"Item": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1]},
            "Image": {}, "UnlimitedItem": {}},
            "Content": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}}})",
                                         canvas->GetTransform());
    const auto list = object->GetComponent<UnlimitedList>();
    // Heights run from 40 to 100 in steps of 10, so the list has to cope with uneven items. Entry
    // 10 gives 10 % 7 = 3 and so a height of 70.
    list->Init(object->GetTransform()->Find("Item")->GetGameObject(), 10,
               [](const Value& entry) { return 40 + static_cast<float>(entry.As<int>() % 7) * 10; });
    std::vector<int> entries(10000);
    // Each entry equals its index, which the height function above turns into a repeating pattern
    // of seven heights.
    for (int i = 0; i < 10000; ++i) entries[i] = i;
    const auto data = New<ObservableList<int>>(entries);
    const double bind = BestSeconds(10, [&] { list->SetItemDataList(data, true, true); });
    const double jump = BestSeconds(10, [&] { list->SetScrollPosition(list->ContentSize() / 2); });
    // Returns from the middle, where the jumps ended, and lets a frame pass, so that scrolling is
    // timed from the top and without the work of the jump.
    list->GoHead();
    sandbox.Step();
    // Each frame moves 40 units, which is the height of the shortest item, so new items keep
    // coming into view during the run.
    const double frame = ScrollFrame(sandbox, [&] { list->SetContentPositon(list->ContentPositon() + 40); });
    ReportBindJumpAndScroll(bind, jump, frame);
}

QZ_BENCHMARK(CircularScrollViewBindJumpAndScroll) {
    test::Sandbox sandbox;
    const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    const auto list = test::MakeObject(R"({"RectTransform": {"sizeDelta": [400, 800]},
        "ScrollRect": {"content": "Content", "horizontal": false, "movementType": "Unrestricted", "inertia": false},
        "UICircularScrollView": {"m_Direction": "Vertical", "m_Row": 3, "m_Spacing": 10},
        "children": {"Content": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [400, 800]},
            "children": {"Cell": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "sizeDelta": [120, 80]}, "Image": {}}}}}})",
                                       canvas->GetTransform())
                          ->GetComponent<UICircularScrollView>();
    int fills = 0;
    // The callback does no more than count, so the times below are those of the list and not of
    // filling cells. It refers to the local counter, which must therefore outlive the list's use
    // of it.
    list->Init([&fills](const Ref<GameObject>&, int) { ++fills; });
    sandbox.Step();
    const double bind = BestSeconds(10, [&] {
        // Set in the timed run before ShowList, and turned off again before the jump is timed.
        list->m_IsClearList = true;
        list->ShowList(10000);
    });
    list->m_IsClearList = false;
    const double jump = BestSeconds(10, [&] { list->ShowList(10000, 5000); });
    // Shows the list without the start index used for the jump, then lets a frame pass before
    // scrolling is timed.
    list->ShowList(10000);
    sandbox.Step();
    // Looked up once here, so that the component search is not part of the frame times.
    const auto content = list->GetComponent<ScrollRect>()->content;
    // Drops the fills made by binding and jumping, so the note at the end counts those of the
    // scrolling runs alone.
    fills = 0;
    const double frame =
        ScrollFrame(sandbox, [&] { content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, -40)); });
    ReportBindJumpAndScroll(bind, jump, frame);
    Note("cells filled while scrolling", fills, "cells");
}

}  // namespace qz::bench
