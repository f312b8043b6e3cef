#pragma once

#include "engine/scene/Script.h"
#include "engine/services/OutsideService.h"

namespace qz::engine {

/// The component through which the OpenInstall library reaches the scene.
class OpenInstallClient : public Script {
    QZ_TYPE(OpenInstallClient, Script, "Engine.OpenInstallClient")
};

/// The parameters of the link that woke the application.
class OpenInstallService : public OutsideService<OpenInstallService> {
public:
    static constexpr std::string_view kName = "OpenInstall";

    struct WakeUp {
        std::string bindData;
        std::string channelCode;
    };

    virtual void Init(const Ref<OpenInstallClient>& /*client*/) { ReportUnavailable(); }
    virtual void SetWakeUpHandler(const Delegate<void(const WakeUp&)>& /*handler*/) {}
};

}  // namespace qz::engine
