/*
 * Appends log lines to one file per run inside a folder per day, and prunes, lists and zips those
 * files. WriteLog deletes old day folders on its first call, picks a path when none is set and
 * passes the line to WriteLogToFile, which opens the file on demand. The calls share one State
 * behind a lock that is recursive, because methods call one another while they hold it. Closing
 * keeps the path, so the next line reopens the same file; shutting down is final.
 */
#include "frame/core/log/LogStorage.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "frame/core/app/QZFrameConfig.h"
#include "runtime/CrashReport.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

using engine::Console;
using Entries = std::vector<FileSystemInfo>;

// Tested only when a file is opened, so a file that stays open can grow past 5,242,880 bytes.
constexpr std::int64_t kMaxFileSize = 5 * 1024 * 1024;
constexpr int kMaxListedFolders = 100;
constexpr int kMaxExportedFiles = 300;

/// Writes each line with its time in one call, so that no other line can come between. The file is unbuffered, so
/// a written line is flushed. Text is written as it is, in UTF-8.
class LineWriter {
public:
    explicit LineWriter(File& file) : file_(file) {}

    void WriteLine(std::string_view msg) {
        line_.assign(DateTime::Now().ToString("[HH:mm:ss]")).append(msg).push_back('\n');
        file_.Write(AsBytes(line_));
    }

private:
    File& file_;
    std::string line_;
};

struct State {
    std::recursive_mutex writeLock;
    std::string _logFileDir_;
    std::string currentFilePath;
    File logFileStream;
    /// Present while `logFileStream` is open.
    std::optional<LineWriter> logStreamWriter;
    bool hasClearOutDateLog = false;
    std::atomic<bool> _shutdowned = false;
};

State& Storage() {
    static Immortal<State> state;
    return *state;
}

/// Creation times are coarse, so equal ones are ordered by name, which is a date or a time as well.
void SortNewestFirst(Entries& entries) {
    std::ranges::sort(entries, [](const FileSystemInfo& a, const FileSystemInfo& b) {
        const int order = LogStorage::FileNewestOrder(a, b);
        return order != 0 ? order < 0 : a.FullName > b.FullName;
    });
}

Entries NewestFirst(const std::vector<std::string>& paths) {
    Entries entries;
    for (const std::string& path : paths) entries.push_back({path, FileCreationTime(path)});
    SortNewestFirst(entries);
    return entries;
}

Entries Take(Entries entries, int count) {
    // A negative count is taken as zero: with -1, five entries shrink to none; with 3, the first
    // three stay.
    if (std::ssize(entries) > count) entries.resize(std::max(count, 0));
    return entries;
}

/// For the callers to which an unreadable log folder is the same as an empty one.
Entries DayFoldersOrNone() try {
    return NewestFirst(ListFolders(LogStorage::LogFileName()));
} catch (const std::exception&) {
    return {};
}

void AddToArchive(ZipWriter& archive, const std::string& path) {
    const Bytes content = ReadFile(path);
    Console::Warning(Format("LogFilesToZipStream write file:{0} size:{1}", path, content.size()));
    // An entry for "12_30_05" is named "12_30_05.txt" and carries the time of the export, not that
    // of the log.
    archive.Add(Path::FileName(path) + ".txt", content, {.time = DateTime::Now()});
}

}  // namespace

int DateCompareFileInfo::Compare(const FileSystemInfo& fi1, const FileSystemInfo& fi2) {
    if (fi1.CreationTime == fi2.CreationTime) return 0;
    return fi1.CreationTime < fi2.CreationTime ? 1 : -1;
}

std::string LogStorage::LogFileName() {
    const std::scoped_lock lock(writeLock());
    std::string& folder = Storage()._logFileDir_;
    // The folder is settled at the first request and then kept: the configured path, or else "log"
    // under the persistent path. Setting an empty folder makes the next request look again.
    if (folder.empty()) folder = QZFrameConfig::Instance().LogFilePath();
    if (folder.empty()) folder = engine::Application::Get().persistentPath + "/log/";
    return folder;
}

void LogStorage::SetLogFileName(std::string folder) {
    const std::scoped_lock lock(writeLock());
    Storage()._logFileDir_ = std::move(folder);
}

std::string LogStorage::CurrentFilePath() {
    const std::scoped_lock lock(writeLock());
    return Storage().currentFilePath;
}

std::recursive_mutex& LogStorage::writeLock() {
    return Storage().writeLock;
}

void LogStorage::WriteLog(std::string_view msg) {
    State& state = Storage();
    // Read before the lock, so that callers need not wait for it once logging is off.
    // WriteLogToFile tests again under the lock, since another thread may shut down in between.
    if (state._shutdowned) return Console::Warning("WriteLog error shutdowned");
    const std::scoped_lock lock(state.writeLock);
    try {
        // The flag is set before the deletion, so a deletion that fails is not tried again here.
        // It also runs before today's folder is made, so on a new day three kept folders can
        // become four until the next run.
        if (!std::exchange(state.hasClearOutDateLog, true)) SearchAndDeleteOutDateLogFile();
        if (state.currentFilePath.empty()) ResetCurLogDirectory();
        WriteLogToFile(state.currentFilePath, msg);
    } catch (const std::exception& error) {
        Console::Error("WriteLog error:" + ExceptionText(error));
        // Reached when pruning or choosing the path fails. WriteLogToFile catches its own
        // exceptions, so a failed write leaves logging on and the next line tries again.
        Shutdown();
    }
}

void LogStorage::WriteLogToFile(std::string logPath, std::string_view msg) try {
    if (logPath.empty()) return;
    State& state = Storage();
    const std::scoped_lock lock(state.writeLock);
    if (state._shutdowned) return;
    if (!state.logStreamWriter) {
        if (FileExists(logPath) && FileSize(logPath) > kMaxFileSize) {
            ResetCurLogDirectory();
            logPath = state.currentFilePath;
        }
        // Lines carry the player's ids and the servers' addresses: the owner alone reads them, also in a file that
        // an earlier version left readable to all.
        state.logFileStream = File(logPath, File::Mode::Append, kFilePermissions);
        fchmod(state.logFileStream.Descriptor(), kFilePermissions);
        state.logStreamWriter.emplace(state.logFileStream);
        CrashReport::SetLogDescriptor(state.logFileStream.Descriptor());
    }
    state.logStreamWriter->WriteLine(msg);
} catch (const std::exception& error) {
    Console::Error(ExceptionText(error));
}

// Call it with the lock held and no stream open. Only the folder is made here; WriteLogToFile
// creates the file itself.
void LogStorage::ResetCurLogDirectory() {
    const DateTime now = DateTime::Now();
    const std::string dayFolder = Path::Combine(LogFileName(), now.ToString("yyyy_MM_dd"));
    CreateFolder(dayFolder);
    Storage().currentFilePath = dayFolder + "/" + now.ToString("HH_mm_ss");
}

void LogStorage::CloseLogFileStream() {
    State& state = Storage();
    // Taken back before the file closes, because the system may give the same descriptor number to
    // the next file opened.
    CrashReport::SetLogDescriptor(-1);
    state.logStreamWriter.reset();
    state.logFileStream = File();
}

void LogStorage::CloseLogFile() {
    const std::scoped_lock lock(writeLock());
    CloseLogFileStream();
}

void LogStorage::CloseAndResetLogFile() {
    const std::scoped_lock lock(writeLock());
    CloseLogFileStream();
    ResetCurLogDirectory();
}

void LogStorage::Shutdown() {
    const std::scoped_lock lock(writeLock());
    CloseLogFileStream();
    Storage()._shutdowned = true;
}

void LogStorage::SearchAndDeleteOutDateLogFile() {
    const Entries folders = DayFoldersOrNone();
    // With five folders, newest first, indexes 3 and 4 are removed.
    for (std::size_t i = MAX_LOG_FOLDER_COUNT; i < folders.size(); ++i) {
        try {
            RemoveFolder(folders[i].FullName);
        } catch (const IOException&) {
            // The next run tries again.
        }
    }
}

Entries LogStorage::GetNewestLogFolders() {
    const Entries folders = Take(NewestFirst(ListFolders(LogFileName())), kMaxListedFolders);
    for (const FileSystemInfo& folder : folders) Console::Log("scan dir:" + folder.FullName);
    if (folders.size() == kMaxListedFolders) Console::Warning("GetNewestLogFolders out of limit");
    return folders;
}

Entries LogStorage::SearchNewestLogFilePath(int dayCount, int fileLimit) {
    Entries files;
    // A folder that cannot be listed ends the scan, but the files found until then are still
    // returned.
    try {
        for (const FileSystemInfo& folder : Take(GetNewestLogFolders(), dayCount)) {
            std::ranges::move(NewestFirst(ListFiles(folder.FullName)), std::back_inserter(files));
        }
    } catch (const std::exception& error) {
        Console::Warning(ExceptionText(error));
        Console::Warning(ExceptionTrace(error));
    }
    SortNewestFirst(files);
    files = Take(std::move(files), fileLimit);
    for (const FileSystemInfo& file : files) Console::Warning("add file:" + file.FullName);
    return files;
}

std::vector<std::string> LogStorage::SearchNewestDateLogFile(int iDayCount, std::string_view startDate) {
    std::vector<std::string> paths;
    for (const FileSystemInfo& folder : DayFoldersOrNone()) {
        // Once one folder matches, the later ones follow without a match: from days 03, 02 and 01,
        // a start of 02 and a count of 2 give 02 and 01.
        const bool isCollecting = !paths.empty() || folder.FullName.find(startDate, 1) != std::string::npos;
        if (isCollecting && std::ssize(paths) < iDayCount) paths.push_back(folder.FullName);
    }
    return paths;
}

void LogStorage::LogFilesToZipStream(int day, int count, std::ostream& stream) {
    // Lets go of the open file before it is read. The lock is not kept, so a line logged meanwhile
    // opens the file again.
    CloseLogFile();
    const Entries files = SearchNewestLogFilePath(day, kMaxExportedFiles);
    Console::Log(Format("LogFilesToZipStream scan file:{0}", files.size()));
    ZipWriter archive(stream);
    try {
        for (const FileSystemInfo& file : Take(files, count)) AddToArchive(archive, file.FullName);
    } catch (...) {
        // The entries added so far still form a finished archive before the exception goes on to
        // the caller.
        archive.Finish();
        throw;
    }
    archive.Finish();
}

}  // namespace qz
