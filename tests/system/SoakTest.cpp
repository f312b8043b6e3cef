// The sample played for a long time on the stepped clock: stage switches, pop-ups, pictures by URL and reconnects, over
// and over. What the process holds must level off. QZ_SOAK_FRAMES sets the length of the run after the warm-up (4000
// frames by default); scripts/soak runs it for 100000 and prints the series.

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"
#include "frame/action/scheduler/CCActionManager.h"
#include "frame/action/scheduler/CCScheduler.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/object/QZObject.h"
#include "frame/net/game/NetworkController.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/system/SampleGame.h"
#include "widgets/image/NetImageView.h"
#include "widgets/image/UIImageBase.h"
#include "widgets/misc/TipsDialog.h"
#include "widgets/tabs/TabMenu.h"

namespace qz::test {
namespace {

using namespace engine;

int CountEntries(const char* folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

double ResidentKiB() {
    const std::vector<std::string> fields = Split(Trim(ReadTextFile("/proc/self/statm")), " ");
    return Parse<double>(fields.at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// One figure of the process, and how far its last quarter may rise above its second; none is only shown.
struct Figure {
    const char* name;
    std::optional<double> allowance;
    double (*read)();
    /// Whether what the GPU driver holds counts in it.
    bool countsDriver = false;
};

/// The driver lets go of a deleted texture when it sees fit: even after a frame has been drawn, the screen-sized
/// picture that a pop-up's blur drew into was seen held at a sample now and then, long after the pop-up had closed
/// and the texture was deleted, with its colour (4 bytes a pixel), depth (4) and stencil (1).
double DriverHeldKiB() {
    return double(Screen::Get().Width()) * Screen::Get().Height() * 9 / 1024;
}

// The heap in use, and the resident size once the allocator has given back what it keeps of freed memory, wander by
// what is on its way at the moment of the sample and by what the caches of pictures and glyphs hold at their most;
// the counts of things that stay may not rise at all, those of things that are on their way (a routine, an action,
// a timer, a frame task) by a couple at the moment of a sample. The resident size before that is only shown: the
// allocator gives freed memory back when it sees fit, and in a long run it keeps tens of MiB more than at first.
// Under the address sanitizer freed memory waits in its quarantine and the heap is its own, so there memory is only
// shown.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr std::optional<double> kHeapAllowanceKiB;
#else
constexpr std::optional<double> kHeapAllowanceKiB = 8192;
#endif
constexpr double kUnderWay = 2;

const Figure kFigures[] = {
    {"resident KiB", std::nullopt, ResidentKiB},
    {"trimmed KiB", kHeapAllowanceKiB,
     [] {
         malloc_trim(0);
         return ResidentKiB();
     },
     true},
    // Blocks in the arenas and blocks mapped on their own, as a large one is.
    {"heap KiB", kHeapAllowanceKiB,
     [] {
         const struct mallinfo2 heap = mallinfo2();
         return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
     },
     true},
    {"threads", 0, [] { return double(CountEntries("/proc/self/task")); }},
    {"descriptors", 0, [] { return double(CountEntries("/proc/self/fd")); }},
    {"scene objects", 0, [] { return double(GameObject::LiveCount()); }},
    {"components", 0, [] { return double(Component::LiveCount()); }},
    {"textures", 0, [] { return double(Texture::LiveCount()); }},
    {"render textures", kUnderWay, [] { return double(RenderTexture::LiveCount()); }},
    {"routines", kUnderWay, [] { return double(RoutineRunner::RunningCount()); }},
    {"actions", kUnderWay, [] { return double(QZActionBehaviour::GetActionManagerInstance()->ActionCount()); }},
    {"timers", kUnderWay, [] { return double(QZActionBehaviour::GetSchedulerInstance()->TimerCount()); }},
    {"scheduled updates", kUnderWay, [] { return double(QZActionBehaviour::GetSchedulerInstance()->UpdateCount()); }},
    {"models", 0, [] { return double(InstanceManager::GetInstanceMap().Count()); }},
    {"framework objects", 0, [] { return double(QZObject::AliveCount()); }},
    {"event owners", 0, [] { return double(EventCenter::instance().ObserverCount()); }},
    {"frame tasks", kUnderWay,
     [] {
         const Ref<SystemManager>& system = SystemManager::getInstance();
         return double(system->UpdateTask.Count() + system->LateUpdateTask.Count() + system->DynamicTask.Count());
     }},
};

struct Sample {
    int frame;
    std::vector<double> values;
};

/// The sample at its login stage, with a game server that can be dropped and started again on its port, and a
/// server of pictures that answers any "/picture/N.png" with a picture of its own.
class Soak : public SampleGameTest {
protected:
    void SetUp() override {
        // Only a debug build counts the framework's objects.
        Application::Get().isDebugBuild = true;
        StartGameServer("0");
        ASSERT_FALSE(HasFatalFailure());
        gamePort = Split(Trim(gameServer->Output()), " ").back();
        pictures.On("/picture/*", [](const HttpRequest& request) {
            const int n = Parse<int>(Replace(request.Path().substr(9), ".png", ""));
            const Color32 colour(static_cast<std::uint8_t>(n * 37), static_cast<std::uint8_t>(n * 91), 160, 255);
            return HttpResponse{.body = std::string(AsText(EncodePng({16, 16}, std::vector<Color32>(256, colour))))};
        });
        EnterLoginStage(gamePort);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([&] { return TakeLogs("the server says: Hello, guest!") > 0; }));
    }

    void StartGameServer(const std::string& port) {
        gameServer.emplace(
            std::vector<std::string>{"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py", port});
        ASSERT_TRUE(gameServer->WaitForOutput("\n")) << gameServer->Output();
    }

    /// Runs frames until the login view has been greeted once more.
    [[nodiscard]] bool Greeted() {
        return StepUntil([&] { return TakeLogs("the server says: Hello, guest!") > 0; });
    }

    /// One round: to the widgets stage, through every screen with pictures loaded by URL on one and a pop-up on
    /// another, back to the login stage, and a reconnect, with the game server dropped and started again in every
    /// other round and only the connection cut in the rest.
    void Round(int round) {
        ASSERT_TRUE(Reach("Widgets", "Game.Hotfix.WidgetsStage"));
        std::vector<std::string> labels;
        for (const Ref<MenuItem>& item : GameObject::Find("Tabs")->GetComponent<TabMenu>()->Items())
            labels.push_back(item->GetComponentInChildren<Text>()->GetText());
        ASSERT_FALSE(labels.empty());
        for (const std::string& label : labels) {
            const Ref<GameObject> screen = Open(label);
            ASSERT_TRUE(screen) << label;
            if (label == "Image") LoadPictures(screen, round);
            if (label == "Gadgets") ShowTips(screen);
            ASSERT_FALSE(HasFatalFailure());
            StepFor(0.2);
        }
        ASSERT_TRUE(Reach("Back", "Game.Hotfix.LoginStage"));
        ASSERT_TRUE(Greeted());
        if (round % 2 == 0) {
            gameServer.reset();
            ASSERT_TRUE(StepUntil([&] { return TakeLogs("the game server cannot be reached") > 0; }));
            // A server that goes is an error of the connection, which says so.
            EXPECT_EQ(TakeLogs("Main Socket DisConnect"), 1);
            TakeLogs("StartRecv ERROR:End of file");
            StartGameServer(gamePort);
            ASSERT_FALSE(HasFatalFailure());
        } else {
            InstanceManager::GetController<NetworkController>()->AutoStartReconnect();
        }
        ASSERT_TRUE(Greeted());
    }

    /// Two new pictures each round, so that the caches fill and let go.
    void LoadPictures(const Ref<GameObject>& screen, int round) {
        const auto avatar = screen->GetTransform()->Find("Avatar")->GetComponent<UICircleImage>();
        const auto net = screen->GetTransform()->Find("NetAvatar")->GetComponent<NetImageView>();
        avatar->LoadHttp(pictures.Url(Format("/picture/{0}.png", 2 * round)), nullptr);
        net->Load(pictures.Url(Format("/picture/{0}.png", 2 * round + 1)), true);
        ASSERT_TRUE(StepUntil([&] { return avatar->IsLoadedComplete() && net->IsLoaded(); }));
        ASSERT_TRUE(avatar->IsLoadedSuccess());
        ASSERT_FALSE(net->LoadFailed());
    }

    /// The tips dialog, through the pop-up service, confirmed once its button shows.
    void ShowTips(const Ref<GameObject>& screen) {
        user.Tap(screen->GetTransform()->Find("TipsButton")->GetGameObject());
        Ref<GameObject> title;
        ASSERT_TRUE(StepUntil([&] { return bool(title = GameObject::Find("TipsTitle")); }));
        const auto dialog = title->GetComponentInParent<TipsDialog>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(StepUntil([&] { return dialog->btnConfirm->ActiveSelf(); }));
        user.Tap(dialog->btnConfirm);
        ASSERT_TRUE(StepUntil([&] { return !GameObject::Find("TipsTitle"); }));
    }

    /// Fails on what the console said that was an error, and forgets what it said, which would otherwise grow.
    void ClaimLogs() {
        for (const LogLine& line : logs) {
            if (line.type != LogType::Log && line.type != LogType::Warning) ADD_FAILURE() << line.text;
        }
        logs.clear();
    }

    std::optional<ChildProcess> gameServer;
    std::string gamePort;
    HttpServer pictures;
};

/// How far the last quarter's highest value rises above the second quarter's.
double Rise(const std::vector<Sample>& samples, std::size_t figure) {
    const std::size_t quarter = samples.size() / 4;
    double second = 0;
    double last = 0;
    for (std::size_t i = quarter; i < 2 * quarter; ++i) second = std::max(second, samples[i].values[figure]);
    for (std::size_t i = samples.size() - quarter; i < samples.size(); ++i)
        last = std::max(last, samples[i].values[figure]);
    return last - second;
}

/// The series as a table with a tab between columns; on the console, and into the file that QZ_SOAK_SERIES names.
void Print(const std::vector<Sample>& samples) {
    std::string table = "frame";
    for (const Figure& figure : kFigures) table += std::string("\t") + figure.name;
    table += '\n';
    for (const Sample& sample : samples) {
        table += std::to_string(sample.frame);
        for (const double value : sample.values) table += '\t' + std::to_string(static_cast<std::int64_t>(value));
        table += '\n';
    }
    std::cout << table << std::flush;
    if (const char* file = std::getenv("QZ_SOAK_SERIES")) WriteAtomically(file, table);
}

/// The picture caches are full, with two new pictures a round, after some 5000 frames; until then what they hold
/// grows as it should.
constexpr int kWarmUpFrames = 6000;

TEST_F(Soak, WhatTheProcessHoldsLevelsOff) {
    // The sample's console would fill the output; what it says that is an error fails the test with its text.
    Console::SetEcho(false);
    const char* setting = std::getenv("QZ_SOAK_FRAMES");
    const int frames = setting ? Parse<int>(setting) : 4000;
    int round = 0;
    const auto play = [&] {
        Round(round++);
        ClaimLogs();
        return !HasFatalFailure();
    };
    for (const int start = Time::FrameCount(); Time::FrameCount() - start < kWarmUpFrames;) {
        ASSERT_TRUE(play()) << "in round " << round - 1;
    }
    // Some forty samples, and one at the end of each round when the rounds are fewer; always at the same point of a
    // round, so that they compare.
    const int every = std::max(frames / 40, 1);
    const int first = Time::FrameCount();
    std::vector<Sample> samples;
    while (Time::FrameCount() - first < frames || samples.size() < 8) {
        ASSERT_TRUE(play()) << "in round " << round - 1;
        const int frame = Time::FrameCount() - first;
        if (samples.empty() || frame / every > samples.back().frame / every) {
            // What a round leaves running winds down before the figures are read: a picture still on its way holds
            // its decoded bytes, several MiB on a loaded machine, which would read as growth.
            StepFor(1);
            for (int tenths = 0; tenths < 100 && RoutineRunner::RunningCount() > 0; ++tenths) StepFor(0.1);
            // The frames here draw nothing, and the GPU driver keeps the last pictures drawn into, the pop-up's blur
            // and the 3D views', with the bins of its last scene, until it next draws: some 10 to 25 MiB held or
            // not at the moment of a sample. A player's frames all draw, so two are drawn before the figures are read.
            RenderPipeline::drawsFrames = true;
            Step(2);
            RenderPipeline::drawsFrames = false;
            Sample sample{frame, {}};
            for (const Figure& figure : kFigures) sample.values.push_back(figure.read());
            samples.push_back(std::move(sample));
        }
    }
    Print(samples);
    for (std::size_t i = 0; i < std::size_t(std::size(kFigures)); ++i) {
        const Figure& figure = kFigures[i];
        if (figure.allowance)
            EXPECT_LE(Rise(samples, i), *figure.allowance + (figure.countsDriver ? DriverHeldKiB() : 0)) << figure.name;
    }
}

}  // namespace
}  // namespace qz::test
