#pragma once

#include "runtime/Reflection.h"

namespace qz {

enum class EDevicePower { EDP_low = 1, EDP_Middle = 2, EDP_High = 3 };
QZ_ENUM(EDevicePower, "QZFrame.EDevicePower", EDP_low, EDP_Middle, EDP_High)

/// A known graphics processor: its name contains the first two of `Names`.
struct GraphicDeviceInfo {
    std::vector<std::string> Names;
    int DPLevel = 0;
};

class IDevicesInfoProvider {
    QZ_INTERFACE(IDevicesInfoProvider, "QZFrame.IDevicesInfoProvider")

    virtual void LoadStaticData(std::vector<GraphicDeviceInfo>& devicesLst) = 0;
};

/// Rates the device, so that the game can choose its quality settings. Main thread only.
class DeviceAssessment {
public:
    static std::shared_ptr<IDevicesInfoProvider> DevicesInfoProvider();
    /// A provider fills the table anew, at once; none keeps the rows.
    static void SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider);

    /// Without a matching row `ppLvl` is 2.
    static bool TryGetPrePerformancePowerByName(std::string_view deviceName, int& ppLvl);
    /// The number after "API-", or -1.
    static int GetApiLvl(std::string_view operatingSystem);
    /// The table's level, held down by the Android version, the memory and the limits of the graphics device.
    static EDevicePower CheckPerformancePower();
};

}  // namespace qz
