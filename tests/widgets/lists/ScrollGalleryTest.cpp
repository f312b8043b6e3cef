/*
 * Checks that a gallery always comes to rest on a whole picture, whether a drag, a call or its own
 * timer moved it. Each test builds a row of pictures, sets the gallery up, sets a glide going and
 * lets it settle, then compares the scroll position and the arrivals. The finish callback appends
 * to a shared list that is emptied on reading, so each check sees only the arrivals since the last
 * one.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/lists/ScrollGallery.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A 200-unit view over a row of 200-unit pictures, one page at a time.
class Gallery : public test::FrameworkTest {
protected:
    // With n pictures the content is 200 * n wide and can scroll 200 * (n - 1), so one picture is
    // 1 / (n - 1) of the normalised position: 0.25 for five. Inertia is off so that the scroll
    // view does not drift on by itself after a drag.
    void Make(int pictures) {
        std::string row;
        for (int i = 0; i < pictures; ++i) {
            row += Format(R"({0}"P{1}": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [0, 1],
                "pivot": [0, 0.5], "anchoredPosition": [{2}, 0], "sizeDelta": [200, 0]}}, "Image": {{}}}})",
                          i ? ", " : "", i, 200 * i);
        }
        const auto root = MakeObject(Format(R"({{"Canvas": {{}}, "GraphicRaycaster": {{}}, "children": {{"View": {{
            "RectTransform": {{"sizeDelta": [200, 200]}}, "Image": {{}}, "Mask": {{}},
            "ScrollRect": {{"content": "Content", "vertical": false, "movementType": "Clamped",
                           "inertia": false}},
            "ScrollGallery": {{}},
            "children": {{"Content": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                "sizeDelta": [{0}, 0]}}, "children": {{{1}}}}}}}}}}}}})",
                                            200 * pictures, row));
        gallery = root->GetComponentInChildren<ScrollGallery>();
        scroll = gallery->GetComponent<ScrollRect>();
        gallery->ScrollFinishCallBack() += [this](int picture) { arrivals.push_back(picture); };
        Step();
    }
    float Position() const { return scroll->HorizontalNormalizedPosition(); }
    void Settle() { StepFor(0.5); }
    /// Ends a drag at a given place and speed, as the scroll view would leave them.
    void EndDragAt(float position, float velocity) {
        scroll->SetHorizontalNormalizedPosition(position);
        Step();
        EndDrag(velocity);
    }
    // Leaves the position alone, so a drag can be ended in the middle of a glide without
    // disturbing it.
    void EndDrag(float velocity) {
        scroll->velocity = {velocity, 0};
        PointerEventData event;
        gallery->OnEndDrag(event);
    }
    std::vector<int> Arrivals() { return std::exchange(arrivals, {}); }

    test::User user{*this};
    Ref<ScrollGallery> gallery;
    Ref<ScrollRect> scroll;
    std::vector<int> arrivals;
};

TEST_F(Gallery, SnapsToTheNearestPictureOrOneFurtherAfterAFlick) {
    Make(5);
    gallery->initGallery(1, false);
    EXPECT_EQ(gallery->imgNum, 5);
    EXPECT_EQ(gallery->currentImg, 0);

    // At 0.3 the nearest picture is 1, as 0.3 / 0.25 = 1.2. It already differs from the current
    // picture 0, and the speed of 500 does not change the choice. In the later cases the nearest
    // picture is the current one: a speed of 150 either way then carries the gallery one picture
    // on, while 50 does not.
    EndDragAt(0.3f, 500);
    EXPECT_TRUE(gallery->isRunning);
    EXPECT_FALSE(scroll->Enabled());
    // A drag that ends during the glide is ignored.
    EndDrag(-500);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(1));
    EXPECT_FLOAT_EQ(Position(), 0.25f);
    EXPECT_TRUE(scroll->Enabled());

    EndDragAt(0.3f, -150);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(2));
    EXPECT_FLOAT_EQ(Position(), 0.5f);

    EndDragAt(0.45f, 50);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(2));
    EndDragAt(0.45f, 150);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(1));
    EXPECT_FLOAT_EQ(Position(), 0.25f);
}

TEST_F(Gallery, RealDragSnapsToAPage) {
    Make(5);
    gallery->initGallery(1, false);
    user.Drag(gallery, {-400, 0}, 10);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(2));
    EXPECT_FLOAT_EQ(Position(), 0.5f);
}

TEST_F(Gallery, GlideReportsThePictureItWentTo) {
    Make(5);
    // The first argument is how many pictures count as one view, and currentImg is the last of
    // them, so it starts at 1. Five pictures then leave three steps, and picture 3 lies at (3 - 1)
    // / 3.
    gallery->initGallery(2, false);
    EXPECT_EQ(gallery->currentImg, 1);
    gallery->moveToImgByIndex(3);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(3));
    EXPECT_FLOAT_EQ(Position(), 2.f / 3);
    EXPECT_TRUE(gallery->canGoToNextImg());
    gallery->goToNextImg();
    Settle();
    // From the last picture, next wraps round to the first view, whose last picture is 1.
    gallery->goToNextImg();
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(4, 1));
    EXPECT_FALSE(gallery->canGoToPrevImg());
    gallery->goToPrevImg();
    // An index past the end goes to the last picture, and the two calls together report a single
    // arrival.
    gallery->moveToImgByIndex(99);
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(4));
    EXPECT_FLOAT_EQ(Position(), 1);
}

TEST_F(Gallery, QuickTapsGoOnePictureEach) {
    Make(6);
    gallery->initGallery(1, true);
    // The taps come faster than a glide ends. Each one moves the goal on from the previous goal,
    // not from the place reached, and only the final goal is reported.
    for (int tap = 0; tap < 5; ++tap) {
        gallery->goToNextImg();
        StepFor(0.08);
    }
    Settle();
    EXPECT_THAT(Arrivals(), ElementsAre(5));
    EXPECT_FLOAT_EQ(Position(), 1);
}

TEST_F(Gallery, AutomaticModeAdvancesEveryFiveSecondsAndWraps) {
    Make(3);
    gallery->initGallery(1, true);
    StepFor(4.9);
    EXPECT_THAT(Arrivals(), IsEmpty());
    // The extra time past five seconds leaves room for the glide, since a picture is reported on
    // arrival and not on departure.
    StepFor(0.5);
    EXPECT_THAT(Arrivals(), ElementsAre(1));
    StepFor(5.3);
    EXPECT_THAT(Arrivals(), ElementsAre(2));
    StepFor(5.3);
    EXPECT_THAT(Arrivals(), ElementsAre(0));
    EXPECT_FLOAT_EQ(Position(), 0);
}

TEST_F(Gallery, NothingScrollsWhenEveryPictureFits) {
    Make(2);
    gallery->initGallery(2, true);
    EXPECT_FALSE(scroll->Enabled());
    gallery->moveToImgByIndex(1);
    EndDragAt(0.5f, -500);
    gallery->goToNextImg();
    // Six seconds would include an automatic advance if there were a picture to go to.
    StepFor(6);
    EXPECT_FALSE(gallery->isRunning);
    EXPECT_THAT(Arrivals(), IsEmpty());
}

TEST_F(Gallery, SettingUpAgainDuringAGlideTakesDragsAgain) {
    Make(4);
    gallery->initGallery(1, false);
    gallery->moveToImgByIndex(2);
    // One frame leaves the glide under way, so the second setup has to stop it, free the scroll
    // view and keep its arrival from being reported later.
    Step();
    gallery->initGallery(1, false);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_FALSE(gallery->isRunning);
    EXPECT_EQ(Position(), 0);
    Settle();
    EXPECT_THAT(Arrivals(), IsEmpty());
}

}  // namespace
}  // namespace qz
