/*
 * Sets the target's active state from the Android switch, once at start and only when the
 * application reports Android; elsewhere, or without a target, nothing changes.
 */
#include "widgets/image/clip/PlatformEnabled.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"

namespace qz {

void PlatformEnabled::Describe(TypeBuilder<PlatformEnabled>& type) {
    type.Field("target", &PlatformEnabled::target);
    type.Field("enabledOnEditor", &PlatformEnabled::enabledOnEditor);
    type.Field("enabledOnIOS", &PlatformEnabled::enabledOnIOS);
    type.Field("enabledOnAndroid", &PlatformEnabled::enabledOnAndroid);
}

void PlatformEnabled::Start() {
    if (target && engine::Application::Get().platform == engine::Platform::Android) target->SetActive(enabledOnAndroid);
}

}  // namespace qz
