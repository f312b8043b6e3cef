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

Routine ReadPackaged(const std::string& name, auto& table) {
    return HttpRequestService::GetRequest(
        engine::Application::Get().packagedPath + name,
        [&table](const std::string& text) { table = ParseEntries(text); }, HttpRequestService::kDefaultRetryTimes,
        [](const std::string& error) { Log::Error(error); });
}

Routine ReadResourceFile() {
    Table& table = Current()._configRes;
    table.Clear();
    const std::string downloaded = GameEnvironment::AssetRootPath() + "Resource.ini_";
    if (FileExists(downloaded)) {
        table = ParseEntries(ReadTextFile(downloaded));
    } else {
        co_yield ReadPackaged("/Resource.ini", table);
    }
}

void LogVersions(std::string_view heading) {
    Log::LogFile("{0} BuildMode:{1}   BuildVersion:{2}/{3}   CurrentVersion:{4}/{5}", heading, Build::mode,
                 VersionInfo::PackageVersionName(), VersionInfo::PackageVersionCode(),
                 VersionInfo::ResourceVersionName(), VersionInfo::ResourceVersionCode());
}

}  // namespace

Routine VersionInfo::Initialize() {
    co_yield ReadPackaged("/Version.ini", Current()._configVer);
    co_yield ReadResourceFile();
    LogVersions("[VersionInfo]");
    // While the package's version is unknown, nothing says that the downloaded assets do not belong to it.
    if (!Current()._configVer || GetString("BaseVersionName", false) == PackageVersionName()) co_return;

    FileUtils::DeletedDirectory(GameEnvironment::AssetRootPath());
    co_yield ReadResourceFile();
    LogVersions("[VersionInfo] reset");
}

std::string VersionInfo::GetString(const std::string& key, bool isVersion) {
    if (!isVersion) return Current()._configRes.GetOr(key);
    return Current()._configVer ? Current()._configVer->GetOr(key) : "";
}

int VersionInfo::GetInt(const std::string& key, bool isVersion) {
    return TryParse<int>(GetString(key, isVersion)).value_or(0);
}

int VersionInfo::ParseVersion(std::string_view version) {
    const std::vector<std::string> parts = Split(version, ".");
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < std::min(parts.size(), std::size(_verCode)); ++i) {
        code += static_cast<std::uint32_t>(TryParse<int>(parts[i]).value_or(0)) * _verCode[i];
    }
    return static_cast<int>(code);
}

}  // namespace qz
