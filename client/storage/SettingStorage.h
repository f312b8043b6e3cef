/*
 * Wraps the preferences store, using its int, float and string values, and builds bool and object
 * access on top: a bool travels as an int, and an object as JSON text in a string. The class keeps
 * no state of its own, so its methods are static. The removals do not call Save themselves.
 */
#pragma once

#include "client/util/JsonHelper.h"
#include "engine/platform/Preferences.h"

namespace qz {

class SettingConst {
public:
    static constexpr const char* Language = "Setting.Language";
};

/// Typed access to the preferences. With `isSave` a setter writes the whole store at once.
class SettingStorage {
public:
    using Name = const std::string&;

    static bool HasSetting(Name settingName) { return Store::HasKey(settingName); }
    /// Whether it existed.
    static bool RemoveSetting(Name settingName);
    static void RemoveAllSettings() { Store::DeleteAll(); }

    // A default of true is passed on as 1, and any stored value other than 0 reads as true.
    static bool GetBool(Name settingName, bool defaultValue = false) { return GetInt(settingName, defaultValue) != 0; }
    static int GetInt(Name settingName, int defaultValue = 0) { return Store::GetInt(settingName, defaultValue); }
    static float GetFloat(Name settingName, float defaultValue = 0) {
        return Store::GetFloat(settingName, defaultValue);
    }
    static std::string GetString(Name settingName, const std::string& defaultValue = {}) {
        return Store::GetString(settingName, defaultValue);
    }
    static void SetBool(Name settingName, bool value, bool isSave = false) { SetInt(settingName, value, isSave); }
    static void SetInt(Name settingName, int value, bool isSave = false);
    static void SetFloat(Name settingName, float value, bool isSave = false);
    static void SetString(Name settingName, const std::string& value, bool isSave = false);

    /// Objects are stored as JSON text. A default serves only for a missing key.
    static void SetObject(Name settingName, const auto& obj, bool isSave = false) {
        SetString(settingName, JsonHelper::ToJson(obj), isSave);
    }
    static Value GetObject(const Type& objectType, Name settingName) {
        // Without a default, a missing key hands GetString's empty text to the parser.
        return JsonHelper::ToObject(objectType, GetString(settingName));
    }
    static Value GetObject(const Type& objectType, Name settingName, const Value& defaultObj) {
        // The key's presence decides, not its content: stored text goes to the parser even if it
        // does not fit the type, and the default is not used in its place.
        return HasSetting(settingName) ? GetObject(objectType, settingName) : defaultObj;
    }
    template <class T>
    static T GetObject(Name settingName) {
        return JsonHelper::ToObject<T>(GetString(settingName));
    }
    template <class T>
    static T GetObject(Name settingName, T defaultObj) {
        return HasSetting(settingName) ? GetObject<T>(settingName) : defaultObj;
    }

private:
    using Store = engine::Preferences;
};

}  // namespace qz
