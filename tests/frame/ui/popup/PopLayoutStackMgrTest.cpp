/*
 * Checks the queue that opens pop-ups one at a time. Tests push factories, and the queue calls the
 * next one in a later frame once the pop-up before it has closed. The callbacks are held back
 * until the queue has run dry and then run in the order of pushing. Cards and notes are plain
 * coloured squares in the middle of the screen, so one pixel tells which is showing and one tap
 * there closes it. StackCount covers those still waiting, while Shown counts the open ones.
 */
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "frame/ui/popup/AnimatedPopLayout.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Closes its pop-up when its button is tapped.
class TapToClose : public QZViewBehaviour {
    QZ_TYPE(TapToClose, QZViewBehaviour, "Test.TapToClose")

protected:
    void Awake() override {
        QZViewBehaviour::Awake();
        GetComponent<Button>()->onClick += {this, [this] { Dispose(); }};
    }
};

class PopLayoutStackMgrTest : public UiTest {
protected:
    PopLayoutStackMgrTest() {
        // The square is centred and carries its own button, so the pixel that Middle reads is also
        // the spot to tap.
        const auto card = [](const std::string& color) {
            return R"({"RectTransform": {"sizeDelta": [400, 400]}, "Image": {"color": ")" + color +
                   R"("}, "Button": {}})";
        };
        content.Add("UI/Card.template.json", card("#00FF00")).Add("UI/Note.template.json", card("#0000FF"));
    }

    void SetUp() override {
        UiTest::SetUp();
        // The queue belongs to the stage, which exists only after the base set-up.
        queue = stage->popStackMgr;
    }

    // Nothing is built until the queue calls the factory. The path is copied into it because the
    // parameter is gone by then.
    static PopLayoutStackMgr::Factory Animated(std::string path) {
        return [path] {
            const auto pop = New<AnimatedPopLayout>();
            pop->setContent<UIPanel>(PanelDescriptor::FromPath(path, &TypeOf<TapToClose>()));
            pop->show();
            return std::shared_ptr<PopLayout>(pop);
        };
    }
    static PopLayoutStackMgr::Factory Plain(std::string path) {
        return [path] { return PopLayout::show<UIPanel>(path, &TypeOf<TapToClose>()); };
    }
    Action Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    static Color32 Middle() { return Screenshot()->GetPixel(360, 640); }
    /// Runs frames until the middle of the screen has that colour.
    [[nodiscard]] bool AwaitMiddle(std::string_view color) {
        return StepUntil([&] { return testing::Matches(IsColor(color))(Middle()); });
    }
    int Shown() const { return stage->PopMgr->getPopCount(); }

    Ref<PopLayoutStackMgr> queue;
    std::vector<std::string> journal;
};

TEST_F(PopLayoutStackMgrTest, OpensOneAfterAnotherAndCallsBackOnceItRunsDry) {
    queue->PushPopLayout(Animated("UI/Card"), Note("card"));
    queue->PushPopLayout(Plain("UI/Nothing"), Note("missing"));
    queue->PushPopLayout(Plain("UI/Note"), Note("note"));
    // Pushing only queues: even the first pop-up waits for the next frame.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(queue->StackCount(), 3);

    Step();
    EXPECT_EQ(queue->StackCount(), 2);
    EXPECT_TRUE(queue->IsShowing());
    ASSERT_TRUE(AwaitMiddle("#00FF00"));
    // Gives the opening animation time to finish before the tap.
    StepFor(0.5);
    user.Tap({360, 640});

    // The card plays its closing animation, and nothing else opens meanwhile.
    Step(3);
    EXPECT_EQ(queue->StackCount(), 2);
    // The tolerance is wide because the card is caught during its closing animation.
    EXPECT_THAT(Middle(), IsColor("#00FF00", 80));
    // The pop-up without a template gives up its turn by itself, and the note follows it.
    ASSERT_TRUE(StepUntil([&] { return queue->StackCount() == 0 && Shown() == 1; }));
    EXPECT_EQ(TakeLogs("Nothing"), 1);
    ASSERT_TRUE(AwaitMiddle("#0000FF"));
    // Two turns are over, but their callbacks wait for the last pop-up to close.
    EXPECT_THAT(journal, ElementsAre());

    user.Tap({360, 640});
    EXPECT_THAT(journal, ElementsAre("card", "missing", "note"));
    EXPECT_FALSE(queue->IsShowing());
    Step();
    EXPECT_EQ(Shown(), 0);
    EXPECT_THAT(Middle(), IsColor("black"));
}

TEST_F(PopLayoutStackMgrTest, ASwitchDropsTheQueueOfTheStageThatLeaves) {
    queue->PushPopLayout(Animated("UI/Card"), Note("card"));
    queue->PushPopLayout(Plain("UI/Nothing"), Note("missing"));
    queue->PushPopLayout(Plain("UI/Note"), Note("note"));
    ASSERT_TRUE(AwaitMiddle("#00FF00"));
    StepFor(0.5);
    const auto cardHandle = ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Card");
    const int cardHolders = cardHandle->RefCount();

    // Tapped as the switch begins, the card is mid-way through closing when its stage goes.
    user.Tap({360, 640});
    const Ref<BaseStage> old = stage;
    ASSERT_TRUE(Enter<EmptyStage>());
    EXPECT_FALSE(old);
    StepFor(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_THAT(Middle(), IsColor("black"));
    EXPECT_THAT(journal, ElementsAre());
    // The card gave back its hold on the template although its closing was cut short.
    EXPECT_EQ(cardHandle->RefCount(), cardHolders - 1);
    // The note's template was never loaded, so the old queue did not reach its next entry.
    EXPECT_FALSE(ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Note")) << "the old queue went on";

    // The new stage's queue starts afresh.
    stage->popStackMgr->PushPopLayout(Plain("UI/Note"), Note("next"));
    ASSERT_TRUE(AwaitMiddle("#0000FF"));
    user.Tap({360, 640});
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(PopLayoutStackMgrTest, PassesOverFactoriesThatGiveNothingToShow) {
    queue->SetDelayShow(true);
    queue->PushPopLayout([]() -> std::shared_ptr<PopLayout> { throw InvalidOperationException("broken factory"); },
                         Note("broken"));
    Step(3);
    // While showing is delayed, pushed entries are kept apart and not counted. Switching the delay
    // off brings in all four, and the broken factory first runs then.
    EXPECT_EQ(queue->StackCount(), 0);
    queue->PushPopLayout([] {
        const auto pop = PopLayout::show<UIPanel>("UI/Note", nullptr);
        // Hands the queue a pop-up that is already closed, which must not hold up the turn.
        pop->Dispose();
        return pop;
    });
    queue->PushPopLayout([] { return std::shared_ptr<PopLayout>(); });
    // This one asks for another while it opens, which must wait its turn.
    queue->PushPopLayout([this] {
        queue->PushPopLayout(Plain("UI/Card"), Note("card"));
        return Plain("UI/Note")();
    });
    queue->SetDelayShow(false);
    EXPECT_EQ(queue->StackCount(), 4);

    // Each one passed over costs a frame.
    Step(3);
    EXPECT_EQ(TakeLogs("broken factory"), 1);
    // Three frames went on the throwing factory, the disposed pop-up and the null one. The fourth
    // opens the note.
    EXPECT_FALSE(queue->IsShowing());
    Step();
    EXPECT_TRUE(queue->IsShowing());
    ASSERT_TRUE(AwaitMiddle("#0000FF"));
    Step(3);
    // The card pushed from inside the factory is still waiting, since the note has its turn.
    EXPECT_EQ(Shown(), 1);

    user.Tap({360, 640});
    ASSERT_TRUE(AwaitMiddle("#00FF00"));
    EXPECT_EQ(Shown(), 1);
    EXPECT_THAT(journal, ElementsAre());
    user.Tap({360, 640});
    // The callback of the throwing factory still runs, in its place. The entries between were
    // pushed without one.
    EXPECT_THAT(journal, ElementsAre("broken", "card"));
}

TEST_F(PopLayoutStackMgrTest, APopUpLeftOnScreenByClearDoesNotEndTheTurnOfTheNext) {
    queue->PushPopLayout(Plain("UI/Card"));
    ASSERT_TRUE(AwaitMiddle("#00FF00"));
    const auto card = stage->PopMgr->GetTopPopLayout();

    // Empties the queue and ends the card's turn, but leaves the card itself open.
    queue->Clear();
    queue->PushPopLayout(Plain("UI/Note"));
    queue->PushPopLayout(Plain("UI/Note"), Note("notes"));
    Step(2);
    // The first note opened beside the card, and the second one waits.
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(queue->StackCount(), 1);

    card->Dispose();
    ASSERT_TRUE(AwaitMiddle("#0000FF"));
    Step(3);
    EXPECT_EQ(Shown(), 1);
    // Closing the card must not count as the end of the note's turn. Both notes look alike, so the
    // counts tell them apart and not the colour.
    EXPECT_EQ(queue->StackCount(), 1);
    user.Tap({360, 640});
    ASSERT_TRUE(StepUntil([&] { return queue->StackCount() == 0; }));
    ASSERT_TRUE(AwaitMiddle("#0000FF"));
    user.Tap({360, 640});
    EXPECT_THAT(journal, ElementsAre("notes"));
}

}  // namespace
}  // namespace qz::test
