/*
 * Keeps game settings in ordered maps, with one for text and one for integers by string key. The
 * named setters write through setGlobalSettingInt under fixed keys, with switches stored as 1 or
 * 0. Their getters either read the same key back or answer with a constant whatever was stored.
 * Nothing here reaches a file, so the stored values last no longer than the object.
 */
#pragma once

#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"

namespace qz {

/// Global settings of the game, in memory only. Game code relies on the getters that answer with a constant.
class Setting {
public:
    static Setting& sharedInstance();

    static constexpr const char* sFilePath_Setting = "Setting";
    // These three flags are static and stand outside the maps, so a lookup by key does not find
    // them.
    static inline bool IsMicrophoneActive = false;
    static inline bool IsWebCamActive = false;
    static inline bool IsSpeakerActive = false;

    std::optional<std::string> getGlobalSettingString(const std::string& key) const;
    void setGlobalSettingString(const std::string& key, std::string strValue) {
        mapGlobalSettings.Set(key, std::move(strValue));
    }
    /// The default -10000 stands for 0.
    std::int64_t getGlobalSettingInt(const std::string& key, std::int64_t defaultValue = kNoDefault) const {
        // Only the default is compared, so a stored -10000 comes back as it is. For a missing key,
        // a default of 5 gives 5 and no default gives 0.
        return mapGlobalSettingsInt.GetOr(key, defaultValue == kNoDefault ? 0 : defaultValue);
    }
    void setGlobalSettingInt(const std::string& key, std::int64_t intValue) { mapGlobalSettingsInt.Set(key, intValue); }

    void setNewerGuideEnabled(bool flag) { setGlobalSettingInt("mIsNewerGuideEnabled", flag); }
    bool isNewerGuideEnabled() const { return getGlobalSettingInt("mIsNewerGuideEnabled") != 0; }
    void setAreaHardCode(bool flag) { setGlobalSettingInt("mIsAreaHardcode", flag); }
    bool isAreaHardCode() const { return getGlobalSettingInt("mIsAreaHardcode") != 0; }
    void setTestZone(bool flag) { setGlobalSettingInt("mIsTestZone", flag); }
    bool isTestZone() const { return getGlobalSettingInt("mIsTestZone") != 0; }

    // The stored rank can be read back by its key, through getGlobalSettingInt or the public map,
    // but not through getRankID, which is constant.
    void setRankID(int rankID) { setGlobalSettingInt("mRankID", rankID); }
    int getRankID() const { return 0; }
    void setFriendRankID(int rankID) { setGlobalSettingInt("mFriendRankID", rankID); }
    int getFriendRankID() const { return 0; }
    void setPVPMatchSelectIndex(int index) { setGlobalSettingInt("mPVPMatchSelectIndex", index); }
    int getPVPMatchSelectIndex() const { return static_cast<int>(getGlobalSettingInt("mPVPMatchSelectIndex")); }

    /// Also starts or stops the background music.
    void setCanPlayBackSound(bool flag);
    bool getCanPlayBackSound() const { return true; }
    void setCanPlayEffectSound(bool flag) { setGlobalSettingInt("canPlayEffectSound", flag); }
    // The default of 1 keeps effects on until they are switched off.
    bool getCanPlayEffectSound() const { return getGlobalSettingInt("canPlayEffectSound", 1) != 0; }
    void setCanPlayVoiceSound(bool flag) { setGlobalSettingInt("canPlayVoiceSound", flag); }
    bool getCanPlayVoiceSound() const { return getGlobalSettingInt("canPlayVoiceSound", 1) != 0; }

    bool getIsAutoAskWuXieKeJi() const { return false; }
    void saveSetting() {}
    void readSetting() {}
    void saveSettingNew() {}

    OrderedMap<int, Value> mapUserSettings;
    OrderedMap<std::string, std::string> mapGlobalSettings;
    OrderedMap<std::string, std::int64_t> mapGlobalSettingsInt;

private:
    static constexpr std::int64_t kNoDefault = -10000;
};

}  // namespace qz
