#pragma once

#include <string>

namespace qz::engine {

/// Facts of the graphics hardware.
struct GraphicsDevice {
    /// Asks the driver at first use, which makes the context, unless a test has called Set.
    static const GraphicsDevice& Get();
    static void Set(GraphicsDevice facts);

    std::string name;
    /// The machine's memory, which a phone's GPU shares.
    int memoryMiB = 0;
    int maxTextureSize = 0;
    /// How many colour targets can be drawn into at once.
    int renderTargetCount = 0;
};

}  // namespace qz::engine
