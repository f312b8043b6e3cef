#include "client/launcher/LauncherSettings.h"

#include "engine/assets/Resources.h"
#include "frame/core/log/Log.h"

namespace qz {

void LauncherSettings::Describe(TypeBuilder<LauncherSettings>& type) {
    type.Field("cdnHost", &LauncherSettings::cdnHost);
    type.Field("originSite", &LauncherSettings::originSite);
    type.Field("signKey", &LauncherSettings::signKey);
}

std::shared_ptr<LauncherSettings> LauncherSettings::Load() {
    if (auto settings = engine::Resources::Load<LauncherSettings>("LauncherSettings")) return settings;
    Log::Error("[LauncherSettings] The package has no LauncherSettings");
    return New<LauncherSettings>();
}

}  // namespace qz
