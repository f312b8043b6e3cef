/*
 * Holds the shared settings object and the accessors that do more than a single map access.
 */
#include "client/storage/Setting.h"

#include "frame/core/audio/SoundEngine.h"
#include "runtime/Immortal.h"

namespace qz {

Setting& Setting::sharedInstance() {
    static Immortal<Setting> instance;
    return *instance;
}

std::optional<std::string> Setting::getGlobalSettingString(const std::string& key) const {
    const std::string* value = mapGlobalSettings.Find(key);
    // A missing key gives nullopt, which keeps it apart from a stored empty string.
    return value ? std::optional(*value) : std::nullopt;
}

void Setting::setCanPlayBackSound(bool flag) {
    setGlobalSettingInt("canPlayBackSound", flag);
    if (flag) {
        SoundEngine::PLAY_BGMUSIC(std::nullopt);
    } else {
        SoundEngine::STOP_BGMUSIC();
    }
}

}  // namespace qz
