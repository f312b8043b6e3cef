/*
 * Loads two texts of "key = value" lines into tables and answers lookups from them. Initialize has
 * to run to its end before the answers can be relied on: it reads the package's file, then the
 * resource file, and compares the package version named in each. If they differ, it deletes the
 * downloaded assets and reads the resource file again, now from the package.
 */
#include "frame/core/env/VersionInfo.h"

#include "engine/platform/Application.h"
#include "frame/core/app/Build.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/Immortal.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using Table = OrderedMap<std::string, std::string>;

// Blanks around key and value are left out, and the key ends at the first equals sign: "url = x=y"
// gives "url" and "x=y".
constexpr std::string_view PATTERN = R"((?m)\s*(.+?)\s*=\s*(.+?)\s*$)";
constexpr std::uint32_t _verCode[] = {1'000'000, 10'000, 100, 1, 1};

struct Tables {
    /// None until the file has been read.
    std::optional<Table> _configVer;
    Table _configRes;
};

Tables& Current() {
    static Immortal<Tables> tables;
    return *tables;
}

Table ParseEntries(std::string_view text) {
    Table table;
    for (const Regex::Match& entry : Regex(PATTERN).FindAll(text))
        table.Set(entry.Group(1).value, entry.Group(2).value);
    return table;
}

/// The packaged version files.
std::string PATH() {
    return engine::Application::Get().packagedPath + "/Version.ini";
}

std::string PATH_RES() {
    return engine::Application::Get().packagedPath + "/Resource.ini";
}

// The table is held by reference until the text arrives, so it must outlive the request, as the
// tables in Current() do. A failed request is logged and leaves the table as it was.
Routine ReadPackaged(const std::string& path, auto& table) {
    return HttpRequestService::GetRequest(
        path, [&table](const std::string& text) { table = ParseEntries(text); }, HttpRequestService::kDefaultRetryTimes,
        [](const std::string& error) { Log::Error(error); });
}

Routine ReadResourceFile() {
    Table& table = Current()._configRes;
    // Emptied first, so that a failed request does not leave the entries of an earlier read in
    // place.
    table.Clear();
    const std::string downloaded = GameEnvironment::AssetRootPath() + "Resource.ini_";
    if (FileExists(downloaded)) {
        table = ParseEntries(ReadTextFile(downloaded));
    } else {
        co_yield ReadPackaged(PATH_RES(), table);
    }
}

void LogVersions(std::string_view format) {
    Log::LogFile(format, Build::mode, VersionInfo::PackageVersionName(), VersionInfo::PackageVersionCode(),
                 VersionInfo::ResourceVersionName(), VersionInfo::ResourceVersionCode());
}

}  // namespace

Routine VersionInfo::Initialize() {
    // This table is not emptied first: after a failed read it still has no value, or keeps that of
    // an earlier run.
    co_yield ReadPackaged(PATH(), Current()._configVer);
    co_yield ReadResourceFile();
    LogVersions("[VersionInfo] BuildMode:{0}   BuildVersion:{1}/{2}   CurrentVersion:{3}/{4}");
    // While the package's version is unknown, nothing says that the downloaded assets do not belong to it.
    if (!Current()._configVer || GetString("BaseVersionName", false) == PackageVersionName()) co_return;

    FileUtils::DeletedDirectory(GameEnvironment::AssetRootPath());
    // The call to AssetRootPath in here also makes the deleted folder again.
    co_yield ReadResourceFile();
    LogVersions("[VersionInfo] reset BuildMode:{0}   BuildVersion:{1}/{2}   CurrentVersion:{3}/{4}");
}

std::string VersionInfo::GetString(const std::string& key, bool isVersion) {
    if (!isVersion) return Current()._configRes.GetOr(key);
    return Current()._configVer ? Current()._configVer->GetOr(key) : "";
}

int VersionInfo::GetInt(const std::string& key, bool isVersion) {
    // A result of 0 can mean a stored 0, an absent key or text that is no number.
    return TryParse<int>(GetString(key, isVersion)).value_or(0);
}

int VersionInfo::ParseVersion(std::string_view version) {
    const std::vector<std::string> parts = Split(version, ".");
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < std::min(parts.size(), std::size(_verCode)); ++i) {
        // A part that is no number counts as 0, so "1.x.3" gives 1000300. Unsigned arithmetic lets
        // large parts wrap without undefined behaviour, and parts after the fifth are not read.
        code += static_cast<std::uint32_t>(TryParse<int>(parts[i]).value_or(0)) * _verCode[i];
    }
    return static_cast<int>(code);
}

}  // namespace qz
