#pragma once

#include <string>

#include "runtime/Reflection.h"

namespace qz::engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };
QZ_ENUM(Reachability, "Engine.Reachability", NotReachable, CarrierData, LocalNetwork)

/// Facts of the machine, read from it at first use. A test may set any of them.
struct Device {
    static Device& Get();

    std::string model;
    std::string operatingSystem;
    /// 32 hexadecimal digits that stay the same on one machine.
    std::string uniqueIdentifier;
    int processorCount = 1;
    int memoryMiB = 0;
    /// As in "th" or "zh_CN".
    std::string language = "en";
    Reachability reachability = Reachability::LocalNetwork;
};

}  // namespace qz::engine
