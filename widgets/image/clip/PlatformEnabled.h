#pragma once

#include "engine/scene/Behaviour.h"

namespace qz {

/// Shows or hides an object by platform when it starts. Only the Android switch is read on this platform.
class PlatformEnabled : public engine::Behaviour {
    QZ_TYPE(PlatformEnabled, engine::Behaviour, "QZFrame.PlatformEnabled")

public:
    static void Describe(TypeBuilder<PlatformEnabled>& type);

    Ref<engine::GameObject> target;
    bool enabledOnEditor = false;
    bool enabledOnIOS = false;
    bool enabledOnAndroid = false;

protected:
    void Start() override;
};

}  // namespace qz
