#pragma once

#include "frame/net/download/FlagmentManager.h"

namespace qz {

/// The files of one download in fragments: the temporary file that the data goes to, and the progress file from which
/// a later start resumes. Both ways of downloading use the same ones.
struct DownloadFiles {
    /// Offsets have 32 bits, so a file must be smaller than this.
    static constexpr int kSizeLimit = 2147432447;

    /// With `inPlace` the destination itself is the temporary file.
    DownloadFiles(std::string_view url, const std::string& destPath, bool inPlace = false);

    /// The same in every run of the program.
    static int UrlHash(std::string_view url);
    /// What the user is told about a size that has reached the limit.
    static std::string TooLargeText(std::int64_t size);

    /// The saved table, if it is this URL's and fits the temporary file and `size`, which is unknown when not positive.
    std::shared_ptr<FlagmentManager> Resume(std::int64_t size) const;
    /// Drops the saved table and gives the temporary file its length. Throws IOException.
    std::shared_ptr<FlagmentManager> StartAfresh(int size, int flagmentSize) const;
    void Save(const FlagmentManager& table) const { table.SerializeToFile(cfgPath, ID_HASH); }

    std::string destPath;
    std::string tempPath;
    std::string cfgPath;
    int ID_HASH;
};

}  // namespace qz
