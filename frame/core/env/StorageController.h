/*
 * Gives typed access to the engine's preferences and names the keys that the framework itself uses
 * there. Booleans have no stored form of their own and pass through the integer methods. The
 * controller holds no values, so each getter asks the preferences again.
 */
#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"

namespace qz {

/// The framework's keys in the preferences.
class StorageModel : public QZModel {
    QZ_TYPE(StorageModel, QZModel, "QZFrame.StorageModel")

public:
    // Values are stored on the device under these strings, so changing one leaves what was saved
    // under the old string out of reach.
    static constexpr const char* KEY_UID = "KEY_UID";
    static constexpr const char* KEY_IS_PLAY_VOICE_SOUND = "KEY_IS_PLAY_VOICE_SOUND";
    static constexpr const char* KEY_IS_PLAY_EFFECT_SOUND = "KEY_IS_PLAY_EFFECT_SOUND";
    static constexpr const char* KEY_IS_SOUND_VOLUME = "KEY_IS_SOUND_VOLUME";
    static constexpr const char* KEY_IS_SOUND_ENABLED = "KEY_IS_SOUND_ENABLED";
    static constexpr const char* KEY_Report_Flag = "KEY_Report_Flag";
    static constexpr const char* KEY_DebugMode = "KEY_DebugMode";
    static constexpr const char* KEY_DEBUG_SELECT_SERVER_KEY = "KEY_DEBUG_SELECT_SERVER_KEY";
    static constexpr const char* KEY_NOTCH_HEIGHT = "KEY_NOTCH_HEIGHT";
};

/// The engine's preferences, in which a key can hold one value for each group above 0.
class StorageController : public QZController {
    QZ_TYPE(StorageController, QZController, "QZFrame.StorageController")

public:
    std::string getGroupKey(const std::string& key, int group) const;

    // The group given here has to be given again when reading; left out, it is 0 and the plain key
    // is used.
    void setInt(const std::string& key, int value, int group = 0);
    int getInt(const std::string& key, int defaultValue = 0, int group = 0) const;
    void setFloat(const std::string& key, float value, int group = 0);
    float getFloat(const std::string& key, float defaultValue = 0, int group = 0) const;
    void setString(const std::string& key, const std::string& value, int group = 0);
    std::string getString(const std::string& key, const std::string& defaultValue = {}, int group = 0) const;
    // Stored as 1 or 0 under the same key that the integer methods use, so getInt after setBool
    // with true gives 1.
    void setBool(const std::string& key, bool value, int group = 0) { setInt(key, value, group); }
    // Any stored integer other than 0 reads as true, 2 and -1 included.
    bool getBool(const std::string& key, bool defaultValue = false, int group = 0) const {
        return getInt(key, defaultValue, group) != 0;
    }

    /// Adds to the stored integer, which wraps around.
    void change(const std::string& key, int changes, int group = 0);
    // Removes the value of this one group; the key's other groups keep theirs.
    void clear(const std::string& key, int group = 0);
};

}  // namespace qz
