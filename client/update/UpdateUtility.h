#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Delegate.h"

namespace qz {

/// The way in to the configuration update and the file service.
class UpdateUtility {
public:
    using Names = std::vector<std::string>;

    /// Adds the names to the configurations and fetches them all. While that is under way, a call does nothing.
    /// With nothing new after a success, `finishCallback` gets false at once.
    static void UpdateConfigFileList(const Names& fileList, Delegate<void(bool)> finishCallback,
                                     Delegate<void(bool)> startCallback = nullptr);
    static bool CanHotUpdate();
    /// Asks for the URL of each file in its folder. The answer is none on failure.
    static void GetUpdateFileUrl(const Names& fileFolders, const Names& fileList,
                                 Delegate<void(const std::optional<Names>&)> finishCallback);

    /// Appends those that the ConfigModel does not list yet, and tells whether there were any.
    static bool AddConfigNames(const Names& names);
};

}  // namespace qz
