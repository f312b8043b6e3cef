#pragma once

#include <iosfwd>
#include <mutex>

#include "runtime/text/DateTime.h"

namespace qz {

/// A log file or a day folder.
struct FileSystemInfo {
    std::string FullName;
    /// In UTC.
    DateTime CreationTime;
};

/// Three-way comparisons by creation time.
class DateCompareFileInfo {
public:
    /// Negative when `fi1` is newer, so that the newest comes first.
    static int Compare(const FileSystemInfo& fi1, const FileSystemInfo& fi2);
    static int CompareAscend(const FileSystemInfo& fi1, const FileSystemInfo& fi2) { return Compare(fi2, fi1); }
};

/// The log files: a folder "yyyy_MM_dd" for each day, and in it a file "HH_mm_ss" for each run. For any thread.
/// Its own failures go to the platform log.
class LogStorage {
public:
    static constexpr int MAX_LOG_FOLDER_COUNT = 3;
    /// Lines carry the player's ids and the servers' addresses: log files, and archives of them, are the owner's.
    static constexpr int kFilePermissions = 0600;

    /// The log folder, with its final "/".
    static std::string LogFileName();
    static void SetLogFileName(std::string folder);
    /// Empty before the first line.
    static std::string CurrentFilePath();
    /// Held for every write. Whoever holds it can read the files while no line is added.
    static std::recursive_mutex& writeLock();

    /// Appends "[HH:mm:ss]" and the text as one line. The first call of the process deletes the old day folders.
    static void WriteLog(std::string_view msg);
    /// The next line opens the file again, or starts a new one if it has grown past 5 MiB.
    static void CloseLogFile();
    /// The next line goes to a file named after the present time.
    static void CloseAndResetLogFile();
    /// Turns file logging off for the rest of the process.
    static void Shutdown();

    /// Deletes all but the newest MAX_LOG_FOLDER_COUNT day folders.
    static void SearchAndDeleteOutDateLogFile();
    /// At most 100, newest first. Throws when the log folder cannot be listed.
    static std::vector<FileSystemInfo> GetNewestLogFolders();
    /// The newest `fileLimit` files of the newest `dayCount` day folders, newest first.
    static std::vector<FileSystemInfo> SearchNewestLogFilePath(int dayCount, int fileLimit);
    /// The paths of `iDayCount` day folders, newest first, from the first whose path contains `startDate`.
    static std::vector<std::string> SearchNewestDateLogFile(int iDayCount, std::string_view startDate = {});
    /// Writes a zip archive of the newest `count` files of the last `day` day folders, each named as a ".txt".
    static void LogFilesToZipStream(int day, int count, std::ostream& stream);

    static int FileNewestOrder(const FileSystemInfo& fi1, const FileSystemInfo& fi2) {
        return DateCompareFileInfo::Compare(fi1, fi2);
    }

private:
    static void WriteLogToFile(std::string logPath, std::string_view msg);
    static void ResetCurLogDirectory();
    static void CloseLogFileStream();
};

}  // namespace qz
