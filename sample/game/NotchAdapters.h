#pragma once

#include "frame/ui/screen/SafeAreaRootAdapter.h"
#include "frame/ui/screen/ScreenBgScaler.h"

namespace game {

/// The insets that the sample's stages keep clear of: the device's own, or those that the framework knows for the
/// notched phone of `type`, where they are deeper. A notch tried from the debug menu only shows its mask and leaves the
/// device's insets as they are; the stages still make room for it, as they would on that phone.
qz::SafeArea InsetsFor(qz::SpecialScreenType type, qz::SafeArea device);

/// A panel's root, inset as the framework's root adapter does, by `InsetsFor`.
class NotchRootAdapter : public qz::SafeAreaRootAdapter {
    QZ_TYPE(NotchRootAdapter, qz::SafeAreaRootAdapter, "Game.Hotfix.NotchRootAdapter")

public:
    void ProcessSpecialScreen(qz::SpecialScreenType screenType, qz::SafeArea safeArea) override {
        SafeAreaRootAdapter::ProcessSpecialScreen(screenType, InsetsFor(screenType, safeArea));
    }
};

/// A panel's background, reaching under the insets of `InsetsFor`.
class NotchBgScaler : public qz::ScreenBgScaler {
    QZ_TYPE(NotchBgScaler, qz::ScreenBgScaler, "Game.Hotfix.NotchBgScaler")

public:
    void ProcessSpecialScreen(qz::SpecialScreenType screenType, qz::SafeArea safeArea) override {
        ScreenBgScaler::ProcessSpecialScreen(screenType, InsetsFor(screenType, safeArea));
    }
};

}  // namespace game
