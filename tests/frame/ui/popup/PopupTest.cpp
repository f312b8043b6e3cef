/*
 * Drives real pop-ups through a running UI and checks what the layer lists, which objects lie
 * above which, and what the screen shows. Card() puts a pop-up on the stage's layer and steps
 * frames until it has loaded; the tests then tap, dispose or let time pass and look at the layer
 * again. The same frame-by-frame clock drives the closing animation, the busy indicator and the
 * queue of tips. LayerlessTest starts the UI itself, because it needs the state before any stage
 * exists.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/dialog/Waiting.h"
#include "frame/ui/popup/AnimatedPopLayout.h"
#include "frame/ui/popup/PopManager.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"
#include "widgets/render/blur/BlurBackground.h"
#include "widgets/tips/ToolTip.h"

namespace qz::test {
namespace {

using namespace engine;

// 200 by 200 pixels in the middle of a 720 by 1280 screen, so the pixel (360, 640) lies on a card
// and (20, 20) lies beside it.
constexpr auto kCard = R"({"RectTransform": {"sizeDelta": [200, 200]}, "Image": {"color": "white"}})";

class PopupTest : public UiTest {
protected:
    PopupTest() { content.Add("UI/Card.template.json", kCard); }

    /// A card pop-up that is not modal, shown on the stage's layer; it has loaded when this returns.
    template <class T = PopLayout>
    std::shared_ptr<T> Card(int priority, bool blurred) {
        const auto pop = New<T>("ui.vessel3d", "Card", "", false);
        // Priority and blur are set before show(), because the place in the layer and the place of
        // the blur depend on them.
        pop->priority = priority;
        pop->isBlurBackGround = blurred;
        pop->show();
        EXPECT_TRUE(StepUntil([&] { return pop->IsInited; }));
        Step();
        return pop;
    }
    // A point no card covers. It shows what lies behind the pop-ups, with blur and dimming
    // applied.
    Color32 Corner() { return Screenshot()->GetPixel(20, 20); }

    Ref<PopManager> Layer() const { return stage->PopMgr; }
};

TEST_F(PopupTest, PrioritiesOrderTheLayerTheBlurShowsTheStageAndOneTapClosesOne) {
    AddToStage(R"({"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "Image": {"color": "red"}})");
    Step();
    EXPECT_THAT(Corner(), IsColor("red"));

    const auto low = Card(0, true);
    const auto high = Card(5, false);
    const auto second = Card(0, true);
    // The list runs from bottom to top. Equal priorities keep the order of showing, so the second
    // card with 0 goes above the first one but stays under the card with 5.
    EXPECT_EQ(Layer()->getPanelList(), (std::vector{low, second, high}));
    const auto placeOf = [](const Ref<GameObject>& object) { return object->GetTransform()->SiblingIndex(); };
    EXPECT_LT(placeOf(low->layout_GameObject), placeOf(Layer()->BlurBG()));
    // The blur sits directly under the highest pop-up that asks for it. The top card does not ask,
    // so it neither moves the blur nor hides it.
    EXPECT_EQ(placeOf(Layer()->BlurBG()) + 1, placeOf(second->layout_GameObject));
    EXPECT_LT(placeOf(second->layout_GameObject), placeOf(high->layout_GameObject));

    // The stage is hidden, so its red comes through the greyed blur, under the dimming of the top pop-up.
    const Ref<CanvasGroup> stageFade = stage->UIList->GetComponent<CanvasGroup>();
    ASSERT_TRUE(stageFade);
    EXPECT_EQ(stageFade->Alpha(), 0);
    // The blur leaves 60 percent of the red, 255 * 0.6 = 153, and the dimming leaves 40 percent of
    // that, 153 * 0.4 = 61. The tolerance of 12 takes up rounding and filtering.
    EXPECT_THAT(Corner(), IsColor(Color32(61, 0, 0, 255), 12));
    EXPECT_THAT(Screenshot()->GetPixel(360, 640), IsColor("white"));

    // A tap beside a pop-up that is not modal closes it. Only the top one goes, and the one
    // beneath it stops being hidden.
    user.Tap({20, 20});
    EXPECT_EQ(Layer()->getPanelList(), (std::vector{low, second}));
    EXPECT_FALSE(second->isFakeHide());
    EXPECT_THAT(Corner(), IsColor(Color32(153, 0, 0, 255), 12));

    // One handler on the blur object, however many blurred pop-ups it has served.
    user.Tap({20, 20});
    // If a handler were added each time the blur is used again, this single tap would close the
    // lowest card as well.
    EXPECT_EQ(Layer()->getPanelList(), std::vector{low});
    // The remaining card is blurred too, so the blur object stays active and moves down to it
    // instead of being switched off.
    EXPECT_TRUE(Layer()->BlurBG()->ActiveSelf());
    EXPECT_THAT(Screenshot()->GetPixel(360, 640), IsColor("white"));

    user.Tap({20, 20});
    EXPECT_EQ(Layer()->GetPoplayoutCount(), 0);
    EXPECT_FALSE(Layer()->BlurBG()->ActiveSelf());
    EXPECT_THAT(Corner(), IsColor("red"));
}

TEST_F(PopupTest, ABlurredPopUpBelowTheShownBlurLeavesItWhereItIs) {
    const auto placeOf = [](const Ref<GameObject>& object) { return object->GetTransform()->SiblingIndex(); };
    const auto top = Card(5, true);
    // Shown later but with a lower priority, so it goes in beneath the pop-up that owns the blur.
    // Moving the blur to the latest blurred pop-up would uncover the stage behind the top one.
    const auto below = Card(0, true);
    EXPECT_EQ(Layer()->getPanelList(), (std::vector{below, top}));
    EXPECT_EQ(placeOf(Layer()->BlurBG()) + 1, placeOf(top->layout_GameObject));
    EXPECT_LT(placeOf(below->layout_GameObject), placeOf(Layer()->BlurBG()));

    // With its owner gone, the blur drops to the next blurred pop-up instead of vanishing.
    top->Dispose();
    EXPECT_TRUE(Layer()->BlurBG()->ActiveSelf());
    EXPECT_EQ(placeOf(Layer()->BlurBG()) + 1, placeOf(below->layout_GameObject));
}

TEST_F(PopupTest, RemovalsReportTheNewTopAndAnEmptyLayer) {
    std::string said;
    Layer()->PopToTopCallBack += [&](const auto&) { said += "top "; };
    Layer()->PopEmptyCallBack += [&] { said += "empty "; };
    // The three callbacks write into one string, so the checks cover their order as well as their
    // number.
    Layer()->NotifyRemovePopLayout += [&](const auto&) { said += "removed "; };

    const auto bottom = Card(0, false);
    const auto top = Card(0, false);
    EXPECT_TRUE(bottom->isFakeHide());
    // Showing pop-ups may report something too; clearing here leaves only what the disposal says.
    said.clear();
    top->Dispose();
    EXPECT_EQ(said, "top removed ");
    EXPECT_FALSE(bottom->isFakeHide());

    const auto again = Card(0, false);
    said.clear();
    bottom->Dispose();
    // Removing a pop-up that is not on top changes no top, so there is no "top" report.
    EXPECT_EQ(said, "removed ");
    EXPECT_TRUE(again->layout_GameObject);

    int disposals = 0;
    // Disposing again from within the callback must not start a second disposal, or this would
    // recurse without end.
    again->DisposeCallback += [&] {
        ++disposals;
        again->Dispose();
    };
    said.clear();
    again->Dispose();
    again->Dispose();
    EXPECT_EQ(disposals, 1);
    // Dispose() is called three times: once from outside, once from the callback and once more
    // afterwards. Each call reports a removal, but the layer becomes empty only once, and that is
    // reported first.
    EXPECT_EQ(said, "empty removed removed removed ");
}

TEST_F(PopupTest, ADisposedPopUpNeverEntersAndLeavesNoContainer) {
    const auto early = New<PopLayout>("ui.vessel3d", "Card", "", false);
    // Setting the content creates the container before the pop-up is shown, so there is an object
    // that disposal has to destroy.
    early->setContent(PanelDescriptor("ui.vessel3d", "Card", nullptr));
    const Ref<GameObject> container = early->layout_GameObject;
    early->Dispose();
    early->show();
    Step();
    EXPECT_FALSE(container);
    EXPECT_EQ(Layer()->GetPoplayoutCount(), 0);

    const auto failing = New<PopLayout>("ui.vessel3d", "Card", "", false);
    failing->AddNotifyLoadedCB([](const auto&) { throw InvalidOperationException("boom"); });
    failing->show();
    // An exception from a loaded callback disposes the pop-up, so it does not stay in the layer
    // half set up.
    EXPECT_TRUE(StepUntil([&] { return failing->IsDisposed(); }));
    EXPECT_EQ(TakeLogs("PopLayout Card NotifyLoaded cb() Exception:"), 1);
    EXPECT_EQ(Layer()->GetPoplayoutCount(), 0);

    const auto missing = New<PopLayout>("ui.vessel3d", "Nothing", "", false);
    // With this switched off, a failed load leaves the pop-up in the layer without a prefab or a
    // holder. Code that walks the layer must expect such entries.
    missing->DisposeWhenLoadedError = false;
    missing->show();
    Step(5);
    TakeLogs("Nothing");
    EXPECT_TRUE(Layer()->HasPopPanel(missing));
    EXPECT_FALSE(missing->prefab_GameObject);
    EXPECT_FALSE(missing->Holder);
}

TEST_F(PopupTest, ContentFromATemplateHidesThePopUpsBelowIt) {
    const auto below = Card(0, false);
    const Ref<GameObject> cardTemplate = MakeObject(kCard);
    const auto above = PopLayout::show<UIPanel>(cardTemplate, nullptr);
    // The template is already in memory, so no frame has to pass before the pop-up is ready.
    EXPECT_TRUE(above->IsInited);
    EXPECT_TRUE(Layer()->IsTopPopLayout(above));
    EXPECT_TRUE(below->isFakeHide());
}

TEST_F(PopupTest, AnAnimatedPopUpLeavesWhenItsClosingAnimationHasPlayed) {
    const auto pop = Card<AnimatedPopLayout>(0, false);
    EXPECT_TRUE(pop->GetScript<Animation>()->IsPlaying("popAnim"));
    pop->Dispose();
    // A second call during the closing animation neither cuts it short nor removes the pop-up at
    // once.
    pop->Dispose();
    EXPECT_TRUE(pop->GetScript<Animation>()->IsPlaying("closeAnim"));
    StepFor(0.3);
    // The closing animation ends between 0.3 and 0.4 seconds. Until then the pop-up still counts
    // as part of the layer.
    EXPECT_TRUE(Layer()->HasPopPanel(pop));
    StepFor(0.1);
    EXPECT_FALSE(Layer()->HasPopPanel(pop));
    EXPECT_TRUE(pop->IsDisposed());

    const auto early = New<AnimatedPopLayout>("ui.vessel3d", "Card", "", false);
    early->show();
    // Nothing has loaded yet that could play a closing animation, so the pop-up leaves
    // immediately.
    early->Dispose();
    EXPECT_FALSE(Layer()->HasPopPanel(early));
}

class LayerlessTest : public UnstartedUiTest {};

TEST_F(LayerlessTest, WithoutAStageOrABlurChildThereIsNoLayerToUse) {
    content.Add("UI/Card.template.json", kCard);
    ASSERT_TRUE(system = StartUi(*this, content));
    const auto objects = GameObject::All(true).size();
    const auto pop = PopLayout::show<UIPanel>("UI/Card");
    EXPECT_EQ(TakeLogs("There is no layer for the pop-up"), 1);
    EXPECT_FALSE(pop->layout_GameObject);
    EXPECT_FALSE(PopLayout::Close(MakeObject(R"({"children": {"View": {}}})")->GetTransform()->GetChild(0)));
    // The two extra objects are the root and its child "View" made for the Close() check. The
    // failed show() has therefore left nothing behind.
    EXPECT_EQ(GameObject::All(true).size(), objects + 2);

    const auto layer = New<PopManager>();
    layer->Initialize(GameObject::Create("Root")->GetTransform());
    EXPECT_FALSE(layer->BlurBG());
    EXPECT_FALSE(layer->blur);
}

TEST_F(PopupTest, TheBusyIndicatorCountsItsRequestsAndTimesEachOut) {
    // Looked up afresh on each call, because the indicator goes away and a new one takes its place
    // during the test.
    const auto indicator = [&] { return system->PopManager->GetPopLayoutByType(TypeOf<Waiting>()); };
    Waiting::NotifyShow();
    Waiting::NotifyShow();
    // Two requests less one leaves one open, so the indicator must still appear.
    Waiting::NotifyDispose();
    EXPECT_TRUE(StepUntil([&] { return indicator() && indicator()->IsInited; }));
    const Ref<CanvasGroup> fade = indicator()->prefab_GameObject->GetComponent<CanvasGroup>();
    StepFor(0.4);
    // The indicator is there but invisible at first, then fades in, so a short wait does not flash
    // on the screen.
    EXPECT_EQ(fade->Alpha(), 0);
    StepFor(0.6);
    EXPECT_GT(fade->Alpha(), 0.5f);
    StepFor(1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1);
    Waiting::NotifyDispose();
    EXPECT_FALSE(Waiting::HasWaiting());
    EXPECT_FALSE(indicator());

    // Each request has a time-out of its own, with or without an over-time callback.
    for (const float seconds : {3.f, 1.f, 2.f}) Waiting::NotifyShow(0.5f, seconds);
    StepFor(1.1);
    EXPECT_TRUE(Waiting::HasWaiting());
    StepFor(2);
    EXPECT_FALSE(Waiting::HasWaiting());
    EXPECT_FALSE(indicator());

    int overtime = 0;
    Waiting::overtimeCallback = [&] {
        ++overtime;
        Waiting::ForceDispose();
    };
    Waiting::NotifyShow(0.5f, 12);
    StepFor(11.9);
    EXPECT_TRUE(indicator());
    StepFor(0.2);
    EXPECT_EQ(overtime, 1);
    EXPECT_FALSE(indicator());
    // The callback is static and captures a local variable by reference, so it must not outlive
    // this test.
    Waiting::overtimeCallback = nullptr;
}

TEST_F(PopupTest, QueuedTipsShowOneAfterAnotherAndHidingOneGoesOnWithTheNext) {
    UIOverlay& overlay = UIOverlay::Instance();
    const auto shownText = [&] {
        const Ref<ToolTip> tip = overlay.SimpleTips();
        // "none" keeps a missing tip apart from a tip with empty text.
        if (!tip) return std::string("none");
        std::string text;
        for (const auto& label : tip->GetComponentsInChildren<Text>()) text += label->GetText();
        return text;
    };
    overlay.ShowCommonTips("one");
    overlay.ShowCommonTips("two");
    overlay.ShowCommonTips("three");
    EXPECT_TRUE(StepUntil([&] { return shownText() == "<b>one</b>"; }));
    StepFor(2.1);
    EXPECT_EQ(shownText(), "<b>two</b>");
    // Well before the second tip's time is up, so the third can only appear because of the hiding.
    overlay.HideCommonTips();
    Step();
    EXPECT_EQ(shownText(), "<b>three</b>");
    // The third tip is still showing. This call replaces it within a step instead of waiting
    // behind it.
    overlay.ShowCommonTipsByPos("now", 0.5f, TipsAnchor::MiddleCenter, 2, false);
    Step();
    EXPECT_EQ(shownText(), "now");
}

}  // namespace
}  // namespace qz::test
