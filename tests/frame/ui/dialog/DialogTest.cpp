/*
 * Exercises dialogs from the request to the click, including requests made on worker threads. A
 * dialog is created first and loads its content over later frames, so tests pass it through Loaded
 * before they look up its parts by name. Clicks and screenshots go through the drawn screen, while
 * the remaining checks read texts, button states and the pop-up manager. DialogUtils and
 * DefaultDialogUtils are both covered, and they differ in what a worker gets back: the first
 * returns null, the second the dialog itself.
 */
#include <thread>

#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMesh.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/ui/dialog/DefaultDialogUtils.h"
#include "frame/ui/dialog/DepthLayout.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;

class DialogTest : public UiTest {
protected:
    // Registers a template whose message part holds a TextMesh instead of a UI Text, under the
    // name that the default dialog is later told to use.
    DialogTest() {
        content.Add("UI/Sign.template.json", R"({"RectTransform": {}, "GameObjectList": {"GameObjectLst": ["content"]},
            "children": {"content": {"TextMesh": {"fontSize": 80, "characterSize": 10, "color": "red", "anchor": "MiddleCenter"}}}})");
    }

    // Steps until the layout is initialised and then one frame more. It returns its argument, so a
    // call that shows a dialog can be wrapped directly. A timeout fails the test but still returns
    // the layout.
    std::shared_ptr<PopLayout> Loaded(std::shared_ptr<PopLayout> pop) {
        EXPECT_TRUE(StepUntil([&] { return pop->IsInited; }));
        Step();
        return pop;
    }
    static Ref<GameObject> Part(const Ref<PopLayout>& pop, std::string_view name) {
        return pop->GetScript<GameObjectList>()->Find(name);
    }
    static std::string TextOf(const Ref<PopLayout>& pop, std::string_view name) {
        return Part(pop, name)->GetComponentInChildren<Text>()->GetText();
    }
    /// The names of the buttons that show.
    static std::string Buttons(const Ref<PopLayout>& pop) {
        std::string shown;
        // The order is fixed and each name is followed by a space, so a dialog with two buttons
        // gives "confirm cancel ".
        for (const std::string name : {"confirm", "cancel", "close"})
            shown += Part(pop, name)->ActiveSelf() ? name + " " : "";
        return shown;
    }
};

TEST_F(DialogTest, OneAskedForByAWorkerIsConfirmedByAClickOnItsDrawnButton) {
    std::shared_ptr<PopLayout> dialog;
    std::vector<bool> disposedWhenConfirmed;
    std::thread([&] {
        // The callback holds the variable by reference. It is still null here and is filled in
        // below, before the first tap.
        EXPECT_FALSE(DialogUtils::ShowConfirmDialog("Done", true,
                                                    [&] { disposedWhenConfirmed.push_back(dialog->IsDisposed()); }));
    }).join();
    // The worker has ended, yet the dialog opens only when the main thread runs a frame.
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
    Step();
    ASSERT_TRUE(dialog = system->PopManager->GetTopPopLayout());
    EXPECT_EQ(TextOf(Loaded(dialog), "content"), "Done");

    // Aims 90 pixels to the left of the button's own point, where the pixel must have the button's
    // colour.
    const Vector2Int onButton(ScreenPoint(Part(dialog, "confirm")).position - Vector2(90, 0));
    EXPECT_THAT(Screenshot()->GetPixel(onButton.x, onButton.y), IsColor("#F2BE3A", 12));
    user.Tap({10, 10});
    user.Tap(Vector2(onButton));
    user.Tap(Vector2(onButton));
    // One entry means that neither the tap in the corner nor the second tap on the closed button
    // confirmed. Its value shows that the dialog was disposed before the callback ran.
    EXPECT_EQ(disposedWhenConfirmed, std::vector{true});
    EXPECT_THAT(Screenshot()->GetPixel(onButton.x, onButton.y), IsColor("black"));
}

TEST_F(DialogTest, EachButtonRunsItsOwnListener) {
    std::string answer;
    // The text is copied into the listener because the parameter ends with this call, while the
    // answer is shared with the test.
    const auto say = [&](std::string text) { return [&answer, text] { answer += text; }; };
    for (const std::string button : {"confirm", "cancel", "close"}) {
        answer.clear();
        const auto dialog = Loaded(DialogUtils::ShowDialogCustom("Buy?", true, say("confirm"), "Buy", say("cancel"), {},
                                                                 false, true, say("close"), false, false));
        EXPECT_EQ(DialogUtils::getTopPopLayout(), dialog);
        // The empty label for the cancel button falls back to "Cancel".
        EXPECT_EQ(TextOf(dialog, "confirm") + TextOf(dialog, "cancel"), "BuyCancel");
        user.Tap(Part(dialog, button));
        // Appending makes this strict: a listener that ran twice, or a second one that ran as
        // well, would lengthen the answer.
        EXPECT_EQ(answer, button);
        EXPECT_TRUE(dialog->IsDisposed());
    }
}

TEST_F(DialogTest, EachKindShowsItsButtons) {
    EXPECT_EQ(Buttons(Loaded(DialogUtils::ShowTxtDialog("a", true, nullptr))), "confirm cancel ");
    EXPECT_EQ(Buttons(Loaded(DialogUtils::ShowConfirmDialog("a", true, nullptr))), "confirm ");
    EXPECT_EQ(Buttons(Loaded(DialogUtils::ShowConfirmBigDialog("a", true, nullptr))), "confirm ");
    const auto titled = Loaded(DialogUtils::ShowConfirmBigDialog("Title", "Text", true, nullptr, true, true, true));
    EXPECT_EQ(Buttons(titled), "");
    EXPECT_EQ(TextOf(titled, "head") + TextOf(titled, "content"), "TitleText");
    EXPECT_FALSE(DialogUtils::getTopPopLayout());
    EXPECT_EQ(DialogUtils::findPopLayoutWithName("Dialog_Confirm_Cancel_UI"), system->PopManager->getPanelList()[0]);
}

TEST_F(DialogTest, LoadedCallbacksRunBeforeTheStoredTextIsApplied) {
    const auto dialog = DialogUtils::ShowTxtDialog("Stored", true, nullptr);
    // Differs from an empty text, so a callback that never ran would be noticed.
    std::string seen = "unset";
    dialog->AddNotifyLoadedCB([&](const auto& pop) { seen = TextOf(pop, "content"); });
    EXPECT_EQ(TextOf(Loaded(dialog), "content"), "Stored");
    EXPECT_EQ(seen, "");
}

TEST_F(DialogTest, TextSetByAWorkerFollowsThePostedShowStep) {
    std::shared_ptr<Dialog> dialog;
    std::jthread worker([&] {
        dialog = DefaultDialogUtils::ShowTxtDialog("First", true, nullptr);
        dialog->setText("Second");
    });
    // Running frames here carries out the show step that the worker posted. The dialog variable
    // belongs to the worker until the join, so it is not read before.
    ASSERT_TRUE(StepUntil([&] { return system->PopManager->getPopCount() == 1; }));
    worker.join();
    EXPECT_EQ(TextOf(Loaded(dialog), "content"), "Second");
}

TEST_F(DialogTest, TheDefaultDialogWaitsForTheSystemRootAndNeedsATemplate) {
    // Takes the root away to imitate a system that is not set up yet. The request is kept, and the
    // dialog is added in the first frame after Initialize.
    const Ref<Transform> root = std::exchange(system->PopManager->PopRoot, nullptr);
    const auto dialog = DefaultDialogUtils::ShowTxtDialog("Early", true, nullptr);
    Step(3);
    EXPECT_FALSE(system->PopManager->HasPopPanel(dialog));
    system->PopManager->Initialize(root);
    Step();
    EXPECT_TRUE(system->PopManager->HasPopPanel(dialog));

    // Without a resource name no dialog is made: the call returns null and logs once.
    DefaultDialogUtils::InitDefaultDialogUI("ui.vessel3d", std::nullopt);
    EXPECT_FALSE(DefaultDialogUtils::ShowTxtDialog("Lost", true, nullptr));
    EXPECT_EQ(TakeLogs("DefaultDialogUtils.ShowTxtDialog assetBundle:ui.vessel3d resName:"), 1);
}

TEST_F(DialogTest, TheMessageMayBeATextMesh) {
    DefaultDialogUtils::InitDefaultDialogUI("ui.vessel3d", "Sign");
    const auto dialog = Loaded(DefaultDialogUtils::ShowTxtDialog("HHH", true, nullptr, nullptr, true, false));
    dialog->GetScript<GameObjectList>()->Find<TextMesh>("content")->sortingOrder = 1000;
    // The region is centred on the screen at (360, 640) and holds 28800 pixels, of which more than
    // 1000 must be red.
    EXPECT_GT(CountPixels(*Screenshot(), {240, 580, 240, 120}, IsColor("red")), 1000);
}

TEST_F(DialogTest, ADepthLayoutSpacesItsChildren) {
    const auto row = MakeObject(
        R"({"DepthLayout": {}, "children": {"A": {}, "B": {}, "C": {"Transform": {"localPosition": [1, 2, 3]}}}})");
    Step();
    // The third child's depth of 3 is replaced by -20, and its x and y are kept.
    EXPECT_EQ(row->GetTransform()->Find("C")->LocalPosition(), Vector3(1, 2, -20));
}

}  // namespace
}  // namespace qz::test
