#pragma once

#include "runtime/io/Zip.h"

namespace qz {

/// Packs folders into zip files, and bytes or texts with gzip. Errors are thrown.
class ZipHelper {
public:
    /// Packs the newest `iDayCount` day folders of the log, from the one whose path holds `startDate` if that is
    /// given. With no such folder an existing zip file stays as it is.
    static void ZipLogFolder(const std::string& zipFileName, int iDayCount, std::int64_t maxSize = -1,
                             const std::string& startDate = {});

    /// Entries are named by their path after `baseFilePath`. A `maxSize` above 0 ends the archive with the entry
    /// that takes it to that size.
    static void CreateZip(const std::vector<std::string>& sourceFilePathList, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath, std::int64_t maxSize);
    static void CreateZip(const std::string& sourceFilePath, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath);
    /// As above, the zip file created with `permissions`.
    static void CreateZip(const std::vector<std::string>& sourceFilePathList, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath, std::int64_t maxSize, int permissions);
    /// Adds a folder, last name first and without ".meta" files, under the base of this thread's latest CreateZip.
    /// A sub-folder is added whole.
    static void CreateZipFiles(const std::string& sourceFilePath, ZipWriter& zipStream, std::int64_t maxSize = -1);

    /// Empty input gives none, or an empty text.
    static std::optional<Bytes> GZipCompressString(std::string_view rawString);
    static std::optional<Bytes> GZipCompress(ByteView rawData);
    static std::string GZipDecompressString(ByteView zippedData);
    static std::optional<Bytes> GZipDecompress(ByteView zippedData);
};

}  // namespace qz
