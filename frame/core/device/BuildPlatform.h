/*
 * Tells the rest of the code which platform it was built for: one constant feeds the four
 * yes-or-no tests, so exactly one of them is true, while the platform's name is a separate literal
 * that has to agree with it.
 */
#pragma once

#include <string>

namespace qz {

/// The platform that this build was made for.
class BuildPlatform {
public:
    enum class Platform { Android, IOS, Win32, Editor };

    static constexpr Platform GetPlatfrom() { return Platform::Android; }
    static constexpr bool IsAndroidPlatform() { return GetPlatfrom() == Platform::Android; }
    static constexpr bool IsIOSPlatform() { return GetPlatfrom() == Platform::IOS; }
    static constexpr bool IsWinPlatform() { return GetPlatfrom() == Platform::Win32; }
    static constexpr bool IsEditorPlatform() { return GetPlatfrom() == Platform::Editor; }
    static std::string GetPlatformName() { return "Android"; }
};

}  // namespace qz
