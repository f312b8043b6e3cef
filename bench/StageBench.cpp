/*
 * Counts the frames that a stage switch takes and checks that 1,000 switches leave no objects or
 * template references behind. The first switch is only noted, since it has to load the template;
 * the baselines are taken after it, and the later switches are held to a bar. SwitchToLobby throws
 * when the stage is not entered, so a failed switch cannot pass as a fast one.
 */
#include "bench/Bars.h"
#include "engine/scene/Time.h"
#include "tests/support/UiTest.h"

namespace qz::bench {
namespace {

using namespace engine;

// A stage with no behaviour of its own, bound to the panel "UI/Lobby", whose template the
// benchmark adds to the test content.
class LobbyStage : public QZStage {
    QZ_TYPE(LobbyStage, QZStage, "Bench.LobbyStage")

public:
    static void Describe(TypeBuilder<LobbyStage>& type) { type.Mark(BindScreenPanel("UI/Lobby")); }
};

/// The frames from the request to the entry, the first and the last included.
int SwitchToLobby(test::Sandbox& sandbox) {
    const int before = Time::FrameCount();
    if (!test::EnterStage(sandbox, TypeOf<LobbyStage>())) throw InvalidOperationException("The stage did not enter");
    return Time::FrameCount() - before;
}

}  // namespace

QZ_BENCHMARK(StageSwitch) {
    test::Sandbox sandbox;
    test::StartUi(sandbox, test::TestContent().Add("UI/Lobby.template.json", R"({"Image": {}})"));
    Note("frames until the first stage has entered", SwitchToLobby(sandbox), "frames");
    const auto objects = GameObject::All(true).size();
    // The first switch has already gone through the template, so the count below is that of a
    // stage at rest, this handle included.
    const auto handle = ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Lobby");
    const int holders = handle->RefCount();

    int slowest = 0;
    // Each round asks for the same stage type again and keeps the worst result, so one slow switch
    // in 1,000 is enough to miss the bar.
    for (int round = 0; round < 1000; ++round) slowest = std::max(slowest, SwitchToLobby(sandbox));
    AtMost("frames of the slowest of 1,000 switches with cached templates", slowest, 5, "frames");
    AtMost("objects that they left behind", GameObject::All(true).size() - objects, 0, "objects");
    AtMost("references to the template that they left behind", handle->RefCount() - holders, 0, "references");
}

}  // namespace qz::bench
