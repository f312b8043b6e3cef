/*
 * Passes changes on to the preferences, and calls Save only when the caller asks for it.
 */
#include "client/storage/SettingStorage.h"

namespace qz {

bool SettingStorage::RemoveSetting(Name settingName) {
    if (!HasSetting(settingName)) return false;
    Store::DeleteKey(settingName);
    return true;
}

void SettingStorage::SetInt(Name settingName, int value, bool isSave) {
    Store::SetInt(settingName, value);
    // Save covers earlier unsaved changes too, so in a run of setters only the last need pass
    // isSave.
    if (isSave) Store::Save();
}

void SettingStorage::SetFloat(Name settingName, float value, bool isSave) {
    Store::SetFloat(settingName, value);
    if (isSave) Store::Save();
}

void SettingStorage::SetString(Name settingName, const std::string& value, bool isSave) {
    Store::SetString(settingName, value);
    if (isSave) Store::Save();
}

}  // namespace qz
