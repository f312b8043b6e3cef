#include "client/hotfix/HotfixAssemblyController.h"
#include "client/hotfix/HotfixRun.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using testing::ElementsAre;

Bytes SpinnerImage() {
    return ReadFile(QZ_BINARY_DIR "/modules/spinner.so");
}

class Hotfix : public test::FrameworkTest {
protected:
    Hotfix() {
        content.Add("Assets/Code/Spinning.dll.bytes", SpinnerImage()).Add("Assets/Code/Broken.dll.bytes", "no code");
        content.Add("Assets/Meta/One.dll.bytes", "metadata").Add("Assets/Meta/Two.dll.bytes", "metadata");
    }

    static HotFixAssemblyData Entry(const std::string& name, int order = 0) {
        return {.assemblyName = name, .hotfixAsmDllPath = "Assets/Code/" + name + ".dll.bytes", .order = order};
    }

    /// The events of one run, each with its argument.
    std::vector<std::string> Load(const std::vector<HotFixAssemblyData>& entries, const Action& whenStarted = nullptr) {
        auto& table = InstanceManager::GetModel<HotfixAssemblyModel>()->hotFixAssemblyData;
        table.Clear();
        for (const auto& entry : entries) table.Add(entry.assemblyName, entry);

        std::vector<std::string> events;
        for (const std::string name : {"Start", "Success", "Fail"}) {
            const EventNotifyCallback record = [&, name](const EventListArgs& args) {
                events.push_back(name == "Fail" ? args[0].ToString() : name);
            };
            EventCenter::instance().listen("HotFixAssemblyLoaded" + name, record, system);
        }
        InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
        if (whenStarted) whenStarted();
        EXPECT_TRUE(StepUntil([&] { return events.size() == 2; }));
        Step(5);
        EventCenter::instance().RemoveObserver(system);
        return events;
    }
};

TEST_F(Hotfix, LoadsCodeOnceAndGoesOnWithoutItsMetadata) {
    HotFixAssemblyData entry = Entry("Spinning");
    entry.isMain = true;
    entry.aotMetaDllPaths = {"Assets/Code/Absent.dll.bytes"};
    EXPECT_THAT(Load({entry}), ElementsAre("Start", "Success"));
    ASSERT_NE(Type::Find("Spinning.Spinner"), nullptr);
    EXPECT_EQ(InstanceManager::GetController<HotfixAssemblyController>()->HotFixMainAssembly, Module::Find("Spinning"));
    EXPECT_EQ(TakeLogs("dll元数据不存在：Assets/Code/Absent.dll.bytes"), 1);
    logs.clear();

    EXPECT_THAT(Load({entry}), ElementsAre("Start", "Success"));
    EXPECT_EQ(Module::All().size(), 2);
}

TEST_F(Hotfix, TheFirstFailureInLoadingOrderEndsTheRun) {
    EXPECT_THAT(Load({Entry("Spinning", 2), Entry("Absent", 1), Entry("Broken", 1)}),
                ElementsAre("Start", "Assets/Code/Broken.dll.bytes"));
    EXPECT_THAT(Load({Entry("Broken", 1), Entry("Absent", 0)}), ElementsAre("Start", "Assets/Code/Absent.dll.bytes"));
    EXPECT_EQ(TakeLogs("无法加载dll：Assets/Code/"), 2);
    EXPECT_EQ(Module::Find("Spinning"), nullptr);
    // Bytes that do not load are let go like those that do, and so are those asked for but never handed over: only
    // the asset service's own reference is left.
    for (const char* path : {"Assets/Code/Broken.dll.bytes", "Assets/Code/Spinning.dll.bytes"}) {
        const auto asset = ResourceUtil::GetAssetByPathAndNameObject(path);
        ASSERT_TRUE(asset) << path;
        EXPECT_EQ(asset->RefCount(), 1) << path;
    }
    logs.clear();
}

TEST_F(Hotfix, AsksForEveryAssetAtOnceAndHandsThemOverInLoadingOrder) {
    HotFixAssemblyData frame = Entry("Spinning", 1);
    frame.aotMetaDllPaths = {"Assets/Meta/One.dll.bytes", "Assets/Meta/Absent.dll.bytes"};
    HotFixAssemblyData game = Entry("Broken", 2);
    game.aotMetaDllPaths = {"Assets/Meta/Two.dll.bytes", "Assets/Meta/Gone.dll.bytes"};
    bool asked = false;
    const auto whenStarted = [&] {
        // Before a frame has run, and so before the first assembly is handed over.
        for (const char* path :
             {"Assets/Code/Spinning.dll.bytes", "Assets/Meta/One.dll.bytes", "Assets/Meta/Absent.dll.bytes",
              "Assets/Code/Broken.dll.bytes", "Assets/Meta/Two.dll.bytes", "Assets/Meta/Gone.dll.bytes"})
            EXPECT_TRUE(ResourceUtil::GetAssetByPathAndNameObject(path)) << path << " has not been asked for";
        asked = true;
    };
    EXPECT_THAT(Load({game, frame}, whenStarted), ElementsAre("Start", "Assets/Code/Broken.dll.bytes"));
    EXPECT_TRUE(asked);

    // The first entry's metadata comes between the two assemblies, and the second's never, since its assembly fails.
    std::vector<std::string> handedOver;
    for (const LogLine& line : logs) {
        for (const char* text : {"dll元数据不存在：", "无法加载dll："}) {
            if (line.text.find(text) != std::string::npos) handedOver.push_back(line.text);
        }
    }
    EXPECT_THAT(handedOver, ElementsAre(testing::HasSubstr("Meta/Absent"), testing::HasSubstr("Code/Broken")));
    EXPECT_NE(Module::Find("Spinning"), nullptr);
    EXPECT_EQ(TakeLogs("dll元数据不存在："), 1);
    EXPECT_EQ(TakeLogs("无法加载dll："), 1);
    EXPECT_EQ(TakeLogs("Not a shared object"), 1);
}

TEST_F(Hotfix, StaticMethodGetsAsManyArgumentsAsItTakes) {
    bool registered = false;
    const auto run = [&] {
        New<HotfixRun>()->RunHotfixDll(SpinnerImage(), {}, "Spinning.Spinner", "Halve", [&] { registered = true; },
                                       {7, "extra"});
    };
    EXPECT_THROW(run(), ArgumentOutOfRangeException);
    EXPECT_TRUE(registered);

    const Module& spinning = *Module::Find("Spinning");
    EXPECT_NO_THROW(HotfixStaticMethod(spinning, "Spinning.Spinner", "Halve").Run({}));
    EXPECT_THROW(HotfixStaticMethod(spinning, "Spinning.Spinner", "step"), ArgumentException);
}

}  // namespace
}  // namespace qz
