#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "frame/core/device/Native.h"
#include "frame/core/device/QZLocationController.h"
#include "frame/core/model/InstanceManager.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using engine::JavaBridge;
using engine::LocationService;
using testing::ElementsAre;
using Phone = test::FrameworkTest;

TEST_F(Phone, OnlyARunningLocationServiceGivesAFixWhichIsThenRemembered) {
    const auto controller = InstanceManager::GetController<QZLocationController>();
    std::vector<float> answers;
    const auto ask = [&](bool refresh) {
        controller->GetLocation([&](const QZLocData& data) { answers.push_back(data.result ? data.info.latitude : -1); }, refresh, 1, 10);
    };
    LocationService& service = LocationService::Get();
    ask(false);
    service.sensor = [](float, float) {};
    service.lastData.latitude = 13;
    ask(false);
    StepFor(1.1);
    EXPECT_FALSE(controller->locationModel()->Inited);

    ask(false);
    service.status = LocationService::Status::Running;
    Step();
    ask(false);
    EXPECT_THAT(answers, ElementsAre(-1, -1, 13, 13));
    EXPECT_EQ(service.status, LocationService::Status::Stopped);
}

TEST_F(Phone, AWorkerIsAttachedForItsJavaCallEvenOneThatFails) {
    JavaBridge::Register(Native::ms_java_class, "GetBatteryLevel", [](const ValueList&) -> Value {
        throw engine::JavaException(JavaBridge::IsCurrentThreadAttached() ? "attached" : "detached");
    });
    std::thread([] {
        EXPECT_THAT(Native::GetBatteryLevel, testing::ThrowsMessage<engine::JavaException>("attached"));
        EXPECT_FALSE(JavaBridge::IsCurrentThreadAttached());
    }).join();
}

TEST_F(Phone, ThisMachineAnswersForTheJavaSide) {
    Native::UpdateMemInfo();
    EXPECT_GT(Native::GetTotalPssMemory(), 0);
    EXPECT_GT(Native::GetTotalSize(folder.Path()), 0);
    EXPECT_EQ(Native::GetNetWorkType(), "wifi");

    std::vector<std::string> calls;
    JavaBridge::SetRecorder([&](const JavaBridge::Call& call) { calls.push_back(call.method); });
    Native::RestartApplication();
    EXPECT_THAT(calls, ElementsAre("currentActivity", "getPackageManager", "getLaunchIntentForPackage", "setFlags", "startActivity", "finish", "myPid", "killProcess"));
    EXPECT_TRUE(engine::Application::Get().IsRelaunchRequested());
}

}  // namespace
}  // namespace qz
