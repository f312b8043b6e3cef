/*
 * Checks location, Java calls, memory and disk figures and the performance rating on the machine
 * that runs the tests. The platform's answers are set by the tests themselves: through the
 * location service's sensor, status and last data, through handlers registered on JavaBridge, and
 * through the device and graphics descriptions. Each test sets these before it calls the code that
 * reads them.
 */
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/gpu/GraphicsDevice.h"
#include "frame/core/device/DeviceAssessment.h"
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
        // A failed answer is stored as -1, so one list shows both order and outcome.
        controller->GetLocation(
            [&](const QZLocData& data) { answers.push_back(data.result ? data.info.latitude : -1); }, refresh, 1, 10);
    };
    LocationService& service = LocationService::Get();
    // Without a sensor the request fails. The next one has a sensor, but the service does not
    // reach Running within the wait, so the latitude of 13 already in lastData must not be passed
    // on.
    ask(false);
    service.sensor = [](float, float) {};
    service.lastData.latitude = 13;
    ask(false);
    StepFor(1.1);
    EXPECT_FALSE(controller->locationModel()->Inited);

    ask(false);
    service.status = LocationService::Status::Running;
    Step();
    // Asked without a refresh, this is answered from the remembered fix, and the service is left
    // stopped.
    ask(false);
    EXPECT_THAT(answers, ElementsAre(-1, -1, 13, 13));
    EXPECT_EQ(service.status, LocationService::Status::Stopped);
}

TEST_F(Phone, AWorkerIsAttachedForItsJavaCallEvenOneThatFails) {
    JavaBridge::Register(Native::ms_java_class, "GetBatteryLevel", [](const ValueList&) -> Value {
        // The exception's text carries the thread's state out of the handler, so the failing call
        // itself tells whether the worker was attached.
        throw engine::JavaException(JavaBridge::IsCurrentThreadAttached() ? "attached" : "detached");
    });
    std::thread([] {
        EXPECT_THAT(Native::GetBatteryLevel, testing::ThrowsMessage<engine::JavaException>("attached"));
        // The thread must be detached again even though the call threw.
        EXPECT_FALSE(JavaBridge::IsCurrentThreadAttached());
    }).join();
}

TEST_F(Phone, ThisMachineAnswersForTheJavaSide) {
    Native::UpdateMemInfo();
    EXPECT_GT(Native::GetTotalPssMemory(), 0);
    EXPECT_GT(Native::GetTotalSize(folder.Path()), 0);
    EXPECT_EQ(Native::GetNetWorkType(), "wifi");
    // The Java side answers with a plain number, which is turned into the enum: 1 is Recharging.
    JavaBridge::Register(Native::ms_java_class, "GetBatteryState", [](const ValueList&) { return Value(1); });
    EXPECT_EQ(Native::GetBatteryState(), Native::BatteryState::Recharging);

    std::vector<std::string> calls;
    JavaBridge::SetRecorder([&](const JavaBridge::Call& call) { calls.push_back(call.method); });
    Native::RestartApplication();
    // The order matters: the launch intent has to be started before the activity finishes and the
    // process is killed, since nothing could start it afterwards.
    EXPECT_THAT(calls, ElementsAre("currentActivity", "getPackageManager", "getLaunchIntentForPackage", "setFlags",
                                   "startActivity", "finish", "myPid", "killProcess"));
    EXPECT_TRUE(engine::Application::Get().IsRelaunchRequested());
}

TEST_F(Phone, IsRatedByItsTableRowHeldDownByItsLimits) {
    struct Table : IDevicesInfoProvider {
        void LoadStaticData(std::vector<GraphicDeviceInfo>& rows) override {
            // A row has a list of name parts and a rating. "Fast 900" contains both "Fast" and "9"
            // of the second row.
            rows = {{{"Slow"}, 1}, {{"Fast", "9"}, 5}};
        }
    };
    DeviceAssessment::SetDevicesInfoProvider(std::make_shared<Table>());
    // The columns are name, system, memory, render targets and expected level. The first case
    // reaches 3. Having 4 render targets instead of 8 holds the same name down to 2, and either
    // 1024 MiB or API-19 holds it down to 1.
    const std::tuple<const char*, const char*, int, int, int> cases[] = {{"Fast 900", "API-28", 3000, 8, 3},
                                                                         {"Slow", "API-28", 3000, 8, 2},
                                                                         {"Fast 900", "Linux", 3000, 4, 2},
                                                                         {"Fast 900", "API-28", 1024, 8, 1},
                                                                         {"Fast 900", "API-19", 3000, 8, 1}};
    for (const auto& [name, operatingSystem, memory, targets, level] : cases) {
        engine::Device::Get() = {.operatingSystem = operatingSystem, .memoryMiB = memory};
        engine::GraphicsDevice::Set({.name = name, .maxTextureSize = 16384, .renderTargetCount = targets});
        EXPECT_EQ(DeviceAssessment::CheckPerformancePower(), static_cast<EDevicePower>(level))
            << name << " " << operatingSystem;
    }
}

}  // namespace
}  // namespace qz
