/*
 * Gives one place to ask for the build's name, mode, versions and channel; the versions are
 * fetched from VersionInfo at each call and not kept here, so no copy can fall behind it.
 */
#pragma once

#include "engine/platform/Application.h"
#include "frame/core/env/VersionInfo.h"

namespace qz {

enum class BuildMode { None, Dev, Test, Preview, Release };
QZ_ENUM(BuildMode, "QZFrame.BuildMode", None, Dev, Test, Preview, Release)

/// Facts of this build. The versions are those that VersionInfo has read.
class Build {
public:
    static constexpr const char* BuildName = "Release";
    static constexpr BuildMode mode = BuildMode::Release;

    static std::string packageVersionName() { return VersionInfo::PackageVersionName(); }
    static int packageVersionCode() { return VersionInfo::PackageVersionCode(); }
    static std::string resourceVersionName() { return VersionInfo::ResourceVersionName(); }
    static int resourceVersionCode() { return VersionInfo::ResourceVersionCode(); }
    static std::string assemblyVersionName() { return VersionInfo::AssemblyVersionName(); }
    static int assemblyVersionCode() { return VersionInfo::AssemblyVersionCode(); }
    // On iOS the answer is "APPLE" whatever VersionInfo holds. On other platforms it is the
    // channel that VersionInfo reports.
    static std::string currentChannelType() {
        return engine::Application::Get().platform == engine::Platform::IOS ? "APPLE" : VersionInfo::ChannelType();
    }
};

}  // namespace qz
