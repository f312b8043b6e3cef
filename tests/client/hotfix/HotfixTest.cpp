#include "client/hotfix/HotfixAssemblyController.h"
#include "client/hotfix/HotfixRun.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Time.h"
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
        content.Add("Assets/Probe/Alone.bytes", "probe");
    }

    static HotFixAssemblyData Entry(const std::string& name, int order = 0) {
        return {.assemblyName = name, .hotfixAsmDllPath = "Assets/Code/" + name + ".dll.bytes", .order = order};
    }

    /// The events of one run, each with its argument.
    std::vector<std::string> Load(const std::vector<HotFixAssemblyData>& entries) {
        auto& table = InstanceManager::GetModel<HotfixAssemblyModel>()->hotFixAssemblyData;
        table.Clear();
        for (const auto& entry : entries) table.Add(entry.assemblyName, entry);

        std::vector<std::string> events;
        for (const std::string name : {"Start", "Success", "Fail"}) {
            const EventNotifyCallback record = [&, name](const EventListArgs& args) {
                events.push_back(name == "Fail" ? args[0].ToString() : name);
                if (name == "Success") succeeded = engine::Time::FrameCount();
            };
            EventCenter::instance().listen("HotFixAssemblyLoaded" + name, record, system);
        }
        InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
        EXPECT_TRUE(StepUntil([&] { return events.size() == 2; }));
        Step(5);
        EventCenter::instance().RemoveObserver(system);
        return events;
    }

    /// The frame of the last success event.
    int succeeded = 0;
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
    // The frames that one asset takes from a bundle that is not open yet, from the request to its callback.
    bool probed = false;
    const int asked = engine::Time::FrameCount();
    const auto probe =
        ResourceUtil::LoadAsset<engine::TextAsset>("Assets/Probe/Alone.bytes", [&](const auto&) { probed = true; });
    ASSERT_TRUE(StepUntil([&] { return probed; }));
    const int oneLoad = engine::Time::FrameCount() - asked;
    probe->Release();

    HotFixAssemblyData entry = Entry("Spinning");
    entry.aotMetaDllPaths = {"Assets/Meta/One.dll.bytes", "Assets/Meta/Absent.dll.bytes", "Assets/Meta/Two.dll.bytes",
                             "Assets/Meta/Gone.dll.bytes"};
    const int started = engine::Time::FrameCount();
    EXPECT_THAT(Load({entry}), ElementsAre("Start", "Success"));
    // Five assets in two bundles, one after another, would take several times as long.
    EXPECT_LE(succeeded - started, oneLoad);
    EXPECT_NE(Module::Find("Spinning"), nullptr);

    std::vector<std::string> missing;
    for (const LogLine& line : logs) {
        if (line.text.find("dll元数据不存在：") != std::string::npos) missing.push_back(line.text);
    }
    EXPECT_THAT(missing, ElementsAre(testing::HasSubstr("Absent"), testing::HasSubstr("Gone")));
    EXPECT_EQ(TakeLogs("dll元数据不存在："), 2);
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
