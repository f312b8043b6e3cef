/*
 * Checks a list that lays its items on fixed slots and, after a drag, glides the nearest one to
 * the middle slot. Slots give x, depth and scale, and values between them are interpolated. Each
 * stop in the middle is recorded with its index and name, so a test clears the record before the
 * action it measures. Drags come either from simulated input or from items put in place by hand.
 */
#include "tests/support/UiTest.h"
#include "widgets/lists/ListItemBehaviour.h"
#include "widgets/lists/SpecialList.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SpecialListTest : public test::UiTest {
protected:
    /// Five slots at x = -400 .. 400, nearest and largest in the middle.
    void SetUp() override {
        UiTest::SetUp();
        // Along the slots depth is -|x| / 2 and scale is 1 - |x| / 1000, which gives the figures
        // expected below.
        const auto object = AddToStage(R"({"RectTransform": {}, "GameObjectList": {"GameObjectLst": ["Items", "Slots"]},
            "SpecialList": {},
            "children": {
                "Items": {"RectTransform": {"sizeDelta": [700, 300]}, "Image": {"color": "#202020"}},
                "Slots": {"RectTransform": {}, "children": {
                    "S0": {"Transform": {"localPosition": [-400, 0, -200], "localScale": [0.6, 0.6, 0.6]}},
                    "S1": {"Transform": {"localPosition": [-200, 0, -100], "localScale": [0.8, 0.8, 0.8]}},
                    "S2": {"Transform": {"localPosition": [0, 0, 0], "localScale": [1, 1, 1]}},
                    "S3": {"Transform": {"localPosition": [200, 0, -100], "localScale": [0.8, 0.8, 0.8]}},
                    "S4": {"Transform": {"localPosition": [400, 0, -200], "localScale": [0.6, 0.6, 0.6]}}}}}})");
        list = object->GetComponent<SpecialList>();
        list->StopMiddleCallBack = [this](int index, const Ref<GameObject>& item) {
            stops.emplace_back(index, item->Name());
        };
        Step();
    }

    std::vector<Ref<GameObject>> MakeItems(int count) {
        std::vector<Ref<GameObject>> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(test::MakeObject(R"({"RectTransform": {"sizeDelta": [100, 100]}, "Image": {}})"));
            items.back()->SetName("I" + std::to_string(i));
        }
        return items;
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& item : list->Items()) xs.push_back(item->GetTransform()->LocalPosition().x);
        return xs;
    }

    // Puts the items where a drag might have left them and ends that drag; there may be no more
    // positions than items. The depth of -50 is no slot's own, so the items start off their slots.
    // The wait covers the whole glide.
    void EndDragWith(std::vector<float> xs) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const auto transform = list->Items()[i]->GetTransform();
            transform->SetLocalPosition({xs[i], 0, -50});
        }
        list->onEndDrag(nullptr, *New<PointerEventData>());
        StepFor(0.3);
    }

    Ref<SpecialList> list;
    std::vector<std::pair<int, std::string>> stops;
};

TEST_F(SpecialListTest, PlacesItemsOnTheSlotsFromTheOffset) {
    // Offset 1 puts item 0 on slot 1, so item 1 lands in the middle and its stop is reported at
    // once, without a frame.
    list->SetItem(MakeItems(3), 1);
    EXPECT_THAT(Xs(), ElementsAre(-200, 0, 200));
    EXPECT_THAT(stops, ElementsAre(std::pair{1, "I1"}));
    EXPECT_EQ(list->Items()[0]->GetTransform()->LocalScale(), Vector3(0.8f));
    // A second call adds to the items already there: the new three start at slot 4, x = 400, and
    // go on by 200 where there are no more slots. Their depth stays at the last slot's -200,
    // whereas GetPosZByPosX continues the slope, to -450 at 900.
    list->SetItem(MakeItems(3), 4);
    EXPECT_THAT(Xs(), ElementsAre(-200, 0, 200, 400, 600, 800));
    EXPECT_FLOAT_EQ(list->Items()[5]->GetTransform()->LocalPosition().z, -200);

    EXPECT_FLOAT_EQ(list->GetPosZByPosX(-300), -150);
    EXPECT_FLOAT_EQ(list->GetPosZByPosX(900), -450);
    EXPECT_FLOAT_EQ(list->GetScaleByPosX(-100), 0.9f);
}

TEST_F(SpecialListTest, DragEndGlidesTheNearestItemToTheMiddle) {
    list->SetItem(MakeItems(5), 0);
    stops.clear();
    // A drag on the container moves every item, and its end settles them on the slots.
    user.Drag(list->content(), {-170, 0}, 5);
    EXPECT_TRUE(StepUntil([&] { return !stops.empty(); }));
    EXPECT_THAT(stops, ElementsAre(std::pair{3, "I3"}));
    EXPECT_THAT(Xs(), ElementsAre(-600, -400, -200, 0, 200));
    EXPECT_EQ(list->Items()[3]->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_FLOAT_EQ(list->Items()[0]->GetTransform()->LocalPosition().z, 0);
    stops.clear();

    struct Case {
        std::vector<float> xs;
        int middle;
    };
    // In the first case item 2 at 90 beats item 1 at -110. The first x of a case labels it in a
    // failure message.
    for (const Case& release : {Case{{-310, -110, 90, 290, 490}, 2},
                                // Exactly half a step either side: the earlier one.
                                Case{{-500, -300, -100, 100, 300}, 2},
                                // Past the start, and past the end.
                                Case{{150, 350, 550, 750, 950}, 0}, Case{{-950, -750, -550, -350, -150}, 4}}) {
        EndDragWith(release.xs);
        ASSERT_THAT(stops, ::testing::SizeIs(1));
        EXPECT_EQ(stops[0].first, release.middle) << release.xs[0];
        EXPECT_FLOAT_EQ(list->Items()[release.middle]->GetTransform()->LocalPosition().x, 0) << release.xs[0];
        stops.clear();
    }
}

TEST_F(SpecialListTest, DoesNothingWithoutItemsOrWhileScrollingIsOff) {
    list->onEndDrag(nullptr, *New<PointerEventData>());
    StepFor(0.3);
    EXPECT_THAT(stops, IsEmpty());

    list->SetItem(MakeItems(5), 0);
    stops.clear();
    // With scrolling off the drag must neither move the items nor end in a stop, so they keep the
    // places SetItem gave them.
    list->DisableScroll();
    user.Drag(list->content(), {-170, 0}, 5);
    StepFor(0.3);
    EXPECT_THAT(Xs(), ElementsAre(-400, -200, 0, 200, 400));
    EXPECT_THAT(stops, IsEmpty());
    list->EnableScroll();
    EXPECT_FALSE(list->content()->GetComponent<ListItemBehaviour>()->ScrollRect);
}

}  // namespace
}  // namespace qz
