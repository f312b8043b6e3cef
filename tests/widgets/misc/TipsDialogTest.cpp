/*
 * Opens TipsDialog through a real PopLayout and checks its texts, its buttons and the order of
 * events when it closes. Open registers a loaded callback that initialises the dialog, then steps
 * until the pop-up is ready and once more so that the dialog starts. The answer arrives in a
 * callback that records the choice and whether the pop-up was already disposed. One test leaves
 * the PopLayout out to reach the error path.
 */
#include "engine/ui/controls/Button.h"
#include "frame/ui/popup/PopLayout.h"
#include "frame/ui/popup/PopManager.h"
#include "tests/support/UiTest.h"
#include "widgets/misc/TipsDialog.h"

namespace qz::test {
namespace {

using namespace engine;

// The values under TipsDialog are paths to the children, and the keys must match the component's
// member names exactly. It serves both as the template for pop-ups and as an object put straight
// on the stage.
constexpr auto kTips = R"({"RectTransform": {"sizeDelta": [400, 300]}, "Image": {"color": "white"},
    "TipsDialog": {"title": "Title", "content": "Content", "btnConfirm": "Confirm", "btnCancel": "Cancel",
                   "titleConfrim": "Confirm/Label", "titleCancel": "Cancel/Label"},
    "children": {
        "Title": {"RectTransform": {"anchoredPosition": [0, 120], "sizeDelta": [300, 40]}, "Text": {"fontSize": 20}},
        "Content": {"RectTransform": {"sizeDelta": [300, 120]}, "Text": {"fontSize": 20}},
        "Confirm": {"RectTransform": {"anchoredPosition": [100, -110], "sizeDelta": [120, 50]}, "Image": {}, "Button": {},
                    "children": {"Label": {"RectTransform": {"sizeDelta": [120, 50]}, "Text": {"fontSize": 20}}}},
        "Cancel": {"RectTransform": {"anchoredPosition": [-100, -110], "sizeDelta": [120, 50]}, "Image": {}, "Button": {},
                   "children": {"Label": {"RectTransform": {"sizeDelta": [120, 50]}, "Text": {"fontSize": 20}}}}}})";

class TipsDialogs : public UiTest {
protected:
    // Registered before any test body runs, since Open loads the dialog through this entry.
    TipsDialogs() { content.Add("UI/Tips.template.json", kTips); }

    /// Opens the dialog and lets it start.
    Ref<TipsDialog> Open(const std::string& confirm, const std::string& cancel, int pauseTime = 0,
                         std::string msg = "message") {
        // Kept in a member because the answer callback reads pop later, when the button is tapped.
        pop = New<PopLayout>("ui.vessel3d", "Tips", "", true);
        pop->AddNotifyLoadedCB([=, this](const std::shared_ptr<PopLayout>& loaded) {
            view = loaded->prefab_GameObject->GetComponent<TipsDialog>();
            // Runs when the prefab has loaded, ahead of the extra step below, so the dialog
            // already has its texts and callback when it starts.
            view->init("title", msg, confirm, cancel, pauseTime, [this](bool confirmed) {
                choices.push_back(confirmed);
                // Read at the moment of the answer. Looking after the tap could not tell whether
                // disposal came before or after the callback.
                disposedFirst = pop->IsDisposed();
            });
        });
        pop->show();
        EXPECT_TRUE(StepUntil([&] { return pop->IsInited; }));
        Step();
        return view;
    }
    bool Shown(const Ref<GameObject>& button) const { return button->ActiveSelf(); }

    std::shared_ptr<PopLayout> pop;
    Ref<TipsDialog> view;
    std::vector<bool> choices;
    bool disposedFirst = false;
};

TEST_F(TipsDialogs, ShowsItsTextsAndOnlyTheButtonsThatHaveOne) {
    // In the raw string, \n is a backslash and a letter. The dialog must turn the two characters
    // into a real line break.
    Open("OK", "", 0, R"(first\nsecond)");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->popLayout.Get(), pop.get());
    EXPECT_EQ(view->title->GetText(), "title");
    EXPECT_EQ(view->content->GetText(), "first\nsecond");
    EXPECT_TRUE(Shown(view->btnConfirm));
    EXPECT_FALSE(Shown(view->btnCancel));
    EXPECT_EQ(view->titleConfrim->GetText(), "OK");
    // Closes the first dialog before Open replaces pop and view with those of the second.
    pop->Dispose();
    Step();

    Open("", "");
    EXPECT_FALSE(Shown(view->btnConfirm));
    EXPECT_FALSE(Shown(view->btnCancel));
    // No text given means keep what is there, here the default message of Open.
    view->setText(std::nullopt);
    EXPECT_EQ(view->content->GetText(), "message");
}

TEST_F(TipsDialogs, CancelAndConfirmReportAfterThePopUpIsDisposed) {
    Open("OK", "No");
    EXPECT_TRUE(Shown(view->btnCancel));
    EXPECT_EQ(view->titleCancel->GetText(), "No");
    user.Tap(view->btnCancel);
    // The choices add up over the test: cancel gives false here, and the second dialog appends
    // true.
    EXPECT_EQ(choices, std::vector<bool>{false});
    EXPECT_TRUE(disposedFirst);
    Step();

    Open("OK", "No");
    user.Tap(view->btnConfirm);
    EXPECT_EQ(choices, (std::vector<bool>{false, true}));
    EXPECT_TRUE(disposedFirst);
}

// With a pause of 3 the confirm button stays hidden and its label counts down; it appears when the
// time is up.
TEST_F(TipsDialogs, ConfirmWaitsOutItsCountDown) {
    Open("OK", "No", 3);
    std::vector<std::string> labels{view->titleConfrim->GetText()};
    EXPECT_FALSE(Shown(view->btnConfirm));
    // The timer's clock starts a frame after the dialog does.
    StepFor(0.05);
    for (int second = 0; second < 4; ++second) {
        StepFor(1);
        // Only changes are recorded, so the list shows each label once and in order.
        if (labels.back() != view->titleConfrim->GetText()) labels.push_back(view->titleConfrim->GetText());
        // second is 2 after three full seconds, the first sample at which the button may be
        // visible.
        EXPECT_EQ(Shown(view->btnConfirm), second >= 2) << "after " << second + 1 << " s";
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"OK(3s)", "OK(2s)", "OK(1s)", "OK"}));
    // The finished countdown must also let go of its timer.
    EXPECT_FALSE(view->scheduleObj);
}

TEST_F(TipsDialogs, ClosingWithoutAPopUpLogsAnError) {
    // Put on the stage without a PopLayout, so there is nothing for closing to dispose. The
    // missing callback must not matter either.
    const auto loose = AddToStage(kTips)->GetComponent<TipsDialog>();
    loose->init("t", "m", "OK", "", 0, nullptr);
    Step();
    loose->onClickBtnConfirm();
    EXPECT_EQ(TakeLogs("[TipsDialog] closeDialog"), 1);
}

}  // namespace
}  // namespace qz::test
