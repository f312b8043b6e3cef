/*
 * Measures how fast dialogs appear, how often the blurred background is captured, and what 1,000
 * rounds of opening and closing leave behind. Each benchmark starts from a Table, which brings up
 * the framework, enters an empty stage and opens one dialog in advance, so that first-time loading
 * stays out of the figures. OpenDialog steps the sandbox until the dialog reports IsInited and
 * hands back the frames it took. The leak checks compare counts taken before and after the rounds.
 */
#include "bench/Bars.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/popup/PopManager.h"
#include "tests/support/UiTest.h"
#include "widgets/render/blur/BlurBackground.h"

namespace qz::bench {
namespace {

using namespace engine;

/// A dialog of the stage's layer, blurred or dimmed, with the frames from the request until its content shows, the
/// first and the last included.
std::shared_ptr<Dialog> OpenDialog(test::Sandbox& sandbox, bool blurred, int& frames) {
    const int before = Time::FrameCount();
    const auto dialog = DialogUtils::ShowConfirmDialog("Leave the table?", true, nullptr, false, blurred);
    // StepUntil returns false when the condition was not met, and the exception ends the benchmark
    // there instead of letting it report a meaningless frame count.
    if (!sandbox.StepUntil([&] { return dialog->IsInited; }))
        throw InvalidOperationException("The dialog did not load");
    frames = Time::FrameCount() - before;
    return dialog;
}

// The setup shared by the benchmarks here. Its constructor throws when the framework or the stage
// does not come up, so a benchmark that has a Table also has a valid stage.
struct Table : test::Sandbox {
    Table() {
        if (!test::StartUi(*this)) throw InvalidOperationException("The framework did not start");
        stage = test::EnterStage(*this, TypeOf<test::EmptyStage>());
        if (!stage) throw InvalidOperationException("The stage did not enter");
        int frames = 0;
        // A blurred dialog goes through both the template and the blur once before anything is
        // measured. The frame count is not used, and the two steps let the closing take effect.
        OpenDialog(*this, true, frames)->Dispose();
        Step(2);
    }

    Ref<BaseStage> stage;
};

}  // namespace

QZ_BENCHMARK(PopupCachedDialog) {
    Table table;
    int slowest = 0;
    for (int round = 0; round < 100; ++round) {
        int frames = 0;
        // Even rounds are blurred and odd ones dimmed, so the slowest figure covers both kinds, 50
        // of each.
        OpenDialog(table, round % 2 == 0, frames)->Dispose();
        slowest = std::max(slowest, frames);
        table.Step();
    }
    AtMost("frames until the slowest of 100 cached dialogs shows", slowest, 2, "frames");
}

QZ_BENCHMARK(PopupBlurCaptures) {
    Table table;
    // The blur belongs to the popup manager of the stage, so the captures counted are those of the
    // layer on which the dialogs open.
    const Ref<BlurBackground> blur = table.stage->PopMgr->blur;
    int captures = 0;
    // The callback stays for every later capture; this first one is not counted.
    blur->GetCurRenderTexture();
    blur->Blur([&](const Value&) { ++captures; }, {});
    captures = 0;

    int frames = 0;
    const auto first = OpenDialog(table, true, frames);
    const auto second = OpenDialog(table, true, frames);
    // Keeps the captures made by opening, to be taken off the total after the idle frames. With 2
    // on opening and still 2 after 100 frames, the idle count is 0.
    const int onOpening = captures;
    table.Step(100);
    const int whenIdle = captures - onOpening;
    // The upper dialog closes first, which leaves a blurred one beneath it and allows one more
    // capture. Closing the last one needs none, hence a bar of 3 for 4 changes.
    second->Dispose();
    table.Step();
    first->Dispose();
    table.Step();
    AtMost("captures for 2 blurred dialogs opened and closed (4 changes, the last of which leaves no blur)", captures,
           3, "captures");
    AtMost("captures in 100 idle frames under them", whenIdle, 0, "captures");
}

QZ_BENCHMARK(PopupOpenAndClose) {
    Table table;
    // Lets the work of the setup settle before the counts are taken, as the 20 steps after the
    // rounds do for theirs.
    table.Step(20);
    const auto objects = GameObject::All(true).size();
    const int textures = RenderTexture::LiveCount();
    const auto handle = ResourceUtil::GetAssetByPathAndName(DialogUtils::Dialog_Confirm_Cancel_UI_Define.assetBundle,
                                                            DialogUtils::Dialog_Confirm_Cancel_UI_Define.resName);
    // Read while `handle` is held, as is the final count, so whatever the handle itself adds
    // cancels out in the difference.
    const int holders = handle->RefCount();

    // Weak pointers watch the dialogs without keeping them alive; one that has not expired at the
    // end is still owned by something else.
    std::vector<std::weak_ptr<Dialog>> dialogs;
    for (int round = 0; round < 1000; ++round) {
        int frames = 0;
        const auto dialog = OpenDialog(table, round % 2 == 0, frames);
        dialog->Dispose();
        dialogs.push_back(dialog);
        table.Step();
    }
    table.Step(20);
    AtMost("scene objects that 1,000 rounds of opening and closing left behind", GameObject::All(true).size() - objects,
           0, "objects");
    AtMost("dialogs still in memory",
           static_cast<double>(std::ranges::count_if(dialogs, [](const auto& dialog) { return !dialog.expired(); })), 0,
           "dialogs");
    AtMost("references to the template that they left behind", handle->RefCount() - holders, 0, "references");
    AtMost("render textures that they left behind", RenderTexture::LiveCount() - textures, 0, "textures");
}

}  // namespace qz::bench
