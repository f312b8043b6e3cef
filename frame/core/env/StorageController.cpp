/*
 * Keeps integers, floats and strings in the engine's preferences under a key made from a name and
 * a group number. Reads, writes and deletions build that key with the same function, so a value is
 * found again only with the group it was stored under.
 */
#include "frame/core/env/StorageController.h"

#include "engine/platform/Preferences.h"

namespace qz {

using engine::Preferences;

std::string StorageController::getGroupKey(const std::string& key, int group) const {
    // Group 2 of "gold" is stored as "gold_2", while group 0 and negative groups share the plain
    // "gold".
    return group > 0 ? key + "_" + std::to_string(group) : key;
}

void StorageController::setInt(const std::string& key, int value, int group) {
    Preferences::SetInt(getGroupKey(key, group), value);
}

int StorageController::getInt(const std::string& key, int defaultValue, int group) const {
    return Preferences::GetInt(getGroupKey(key, group), defaultValue);
}

void StorageController::setFloat(const std::string& key, float value, int group) {
    Preferences::SetFloat(getGroupKey(key, group), value);
}

float StorageController::getFloat(const std::string& key, float defaultValue, int group) const {
    return Preferences::GetFloat(getGroupKey(key, group), defaultValue);
}

void StorageController::setString(const std::string& key, const std::string& value, int group) {
    Preferences::SetString(getGroupKey(key, group), value);
}

std::string StorageController::getString(const std::string& key, const std::string& defaultValue, int group) const {
    return Preferences::GetString(getGroupKey(key, group), defaultValue);
}

void StorageController::change(const std::string& key, int changes, int group) {
    // The sum is taken in 64 bits because overflow of a signed int is undefined; the cast then
    // turns 2147483647 + 1 into -2147483648. An absent key counts as 0.
    setInt(key, static_cast<int>(std::int64_t{getInt(key, 0, group)} + changes), group);
}

void StorageController::clear(const std::string& key, int group) {
    Preferences::DeleteKey(getGroupKey(key, group));
}

}  // namespace qz
