#pragma once

#include <string>

namespace qz::engine {

/// The persistent key-value store, for any thread. A key holds one type, and reading it as another gives the
/// fallback. Only the owner can read its file, which is replaced atomically at quit, at pause and within a second
/// of a change. A damaged file is reported and set aside as "<name>.damaged".
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes unsaved changes now. A failure is logged and tried again later.
    static void Save();

private:
    friend class FrameLoop;
    static void SaveWhenDue();
};

}  // namespace qz::engine
