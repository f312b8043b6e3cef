/*
 * Rates a device by taking the lowest of several partial levels. Setting a provider fills a table
 * of known graphics processors; the rating looks up the graphics device's name there and weighs
 * the level it finds against memory, texture size and render target count. One phone model and old
 * Android versions are decided before that comparison.
 */
#include "frame/core/device/DeviceAssessment.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/render/gpu/GraphicsDevice.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

struct Table {
    std::vector<GraphicDeviceInfo> _allDevicesLst;
    std::shared_ptr<IDevicesInfoProvider> _devicesInfoProvider;
};

Table& Devices() {
    static Immortal<Table> table;
    return *table;
}

// Each bound belongs to the level above it: with 1700 and 2500, a figure of 1699 gives 1, 1700
// gives 2 and 2500 gives 3.
int LevelOf(int figure, int leastForMiddle, int leastForHigh) {
    return figure < leastForMiddle ? 1 : figure < leastForHigh ? 2 : 3;
}

}  // namespace

std::shared_ptr<IDevicesInfoProvider> DeviceAssessment::DevicesInfoProvider() {
    return Devices()._devicesInfoProvider;
}

void DeviceAssessment::SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider) {
    Devices()._devicesInfoProvider = provider;
    if (!provider) return;
    Devices()._allDevicesLst.clear();
    provider->LoadStaticData(Devices()._allDevicesLst);
}

bool DeviceAssessment::TryGetPrePerformancePowerByName(std::string_view deviceName, int& ppLvl) {
    const auto& rows = Devices()._allDevicesLst;
    // The first row that fits wins, so the provider's order matters. A row with fewer than two
    // names never matches.
    const auto row = std::ranges::find_if(rows, [&](const GraphicDeviceInfo& known) {
        return known.Names.size() >= 2 && Contains(deviceName, known.Names[0]) && Contains(deviceName, known.Names[1]);
    });
    ppLvl = row == rows.end() ? 2 : row->DPLevel;
    return row != rows.end();
}

int DeviceAssessment::GetApiLvl(std::string_view operatingSystem) {
    const auto match = Regex(R"(API-(\d+))").Find(operatingSystem);
    return match ? TryParse<int>(match->Group(1).value).value_or(-1) : -1;
}

EDevicePower DeviceAssessment::CheckPerformancePower() {
    const engine::Device& device = engine::Device::Get();
    const engine::GraphicsDevice& graphics = engine::GraphicsDevice::Get();
    int level = 0;
    if (TryGetPrePerformancePowerByName(graphics.name, level)) Log::LogFile("匹配到设备信息  设置{0}, ", level);
    if (device.model == "OPPO OPPO R9 Plusm A") return EDevicePower::EDP_Middle;
    // An unreadable version comes back as -1, which the test for api > 0 lets through, so it does
    // not lower the rating.
    if (const int api = GetApiLvl(device.operatingSystem); api > 0 && api < 20) {
        Log::LogFile("android sdk level {0} < 20", api);
        return EDevicePower::EDP_low;
    }
    const int memoryLevel = LevelOf(device.memoryMiB, 1700, 2500);
    if (memoryLevel == 1) return EDevicePower::EDP_low;
    // Table level 3, 3000 MiB, a texture limit of 8192 and 8 render targets give min(3, 3, 2, 3) =
    // 2, the middle level.
    return static_cast<EDevicePower>(std::min({level, memoryLevel, LevelOf(graphics.maxTextureSize, 4096, 16384),
                                               LevelOf(graphics.renderTargetCount, 4, 8)}));
}

}  // namespace qz
