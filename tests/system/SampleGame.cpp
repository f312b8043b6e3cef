#include "tests/system/SampleGame.h"

#include <filesystem>

#include "client/hotfix/HotfixAssemblyController.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace qz::test {
namespace {

constexpr const char* kHotfix = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes";

/// The launcher's table: the four assemblies of the slot games, then the game, with two of its metadata files.
HotfixAssemblyModel::Table Table() {
    HotfixAssemblyModel::Table table;
    int order = 0;
    for (const char* name : {"QZSlot.Frame", "QZSlot.Context", "QZSlot.Skeleton", "QZSlot.Skeleton.Binding"}) {
        table.Add(name, {.assemblyName = name,
                         .hotfixAsmDllPath = "Assets/AllRes/HotFixDll/" + std::string(name) + ".dll.bytes",
                         .order = order++});
    }
    table.Add("Game.Hotfix", {.assemblyName = "Game.Hotfix",
                              .hotfixAsmDllPath = kHotfix,
                              .aotMetaDllPaths = {"Assets/AllRes/ASM/Meta/QZClient.dll.bytes",
                                                  "Assets/AllRes/ASM/Meta/Google.Protobuf.dll.bytes"},
                              .order = 99});
    return table;
}

}  // namespace

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.module;
}

void SampleGameTest::StartWith(const Build& build) {
    const std::filesystem::path root = QZ_SOURCE_DIR "/sample/content";
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file()) content.Add(file.path().lexically_relative(root).string(), ReadFile(file.path()));
    }
    const std::string modules = QZ_BINARY_DIR "/modules/";
    // The game server's address is set by each test; the package only has to have environments.
    content.Add("Resources/ServerEnviromentsConfig.asset.json", R"({"$type": "ServerEnviromentsConfig"})");
    content.Add(kHotfix, ReadFile(modules + build.module + ".so"));
    for (const auto& [name, module] : {std::pair{"QZSlot.Frame", "qzslot-frame"},
                                       {"QZSlot.Context", "qzslot-context"},
                                       {"QZSlot.Skeleton", "qzslot-skeleton"},
                                       {"QZSlot.Skeleton.Binding", "qzslot-skeleton-binding"}}) {
        content.Add("Assets/AllRes/HotFixDll/" + std::string(name) + ".dll.bytes", ReadFile(modules + module + ".so"));
    }
    // The picture that the second build shows, painted as the sample's scripts paint it.
    const TempFolder art;
    ChildProcess painter({"/usr/bin/python3", QZ_SOURCE_DIR "/sample/art/waves.py", art / "Waves.png"});
    ASSERT_EQ(painter.Wait(), 0) << painter.Output();
    content.Add("Assets/Game/Art/Waves.png", ReadFile(art / "Waves.png"));
    Start();
}

std::vector<std::string> SampleGameTest::LoadCode() {
    InstanceManager::GetModel<HotfixAssemblyModel>()->hotFixAssemblyData = Table();
    std::vector<std::string> events;
    for (const std::string name : {"Success", "Fail"}) {
        EventCenter::instance().listen(
            "HotFixAssemblyLoaded" + name, [&events, name](const EventListArgs&) { events.push_back(name); }, system);
    }
    InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
    EXPECT_TRUE(StepUntil([&] { return !events.empty(); }));
    return events;
}

}  // namespace qz::test
