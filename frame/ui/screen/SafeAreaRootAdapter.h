#pragma once

#include "frame/ui/screen/SpecialScreenAdapter.h"

namespace qz {

/// Stretches a panel's root over its parent, less the insets. With `ReservedNotch`, the default, it ignores the insets
/// and widens the root instead; with `NotAdapter` it leaves it alone.
class SafeAreaRootAdapter : public SpecialScreenAdapter {
    QZ_TYPE(SafeAreaRootAdapter, SpecialScreenAdapter, "QZFrame.SafeAreaRootAdapter")

public:
    void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;
    void SetupRootScale(SafeArea safeArea);
    /// Widens the root beyond both edges, by a band that shrinks from 96 units at 16:9 to nothing at 19.5:9.
    void SetRootOffset();
    void RestoreRootScale();
};

}  // namespace qz
