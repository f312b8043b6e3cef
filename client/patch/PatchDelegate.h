#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Delegate.h"

namespace qz {

class FilePatch {
public:
    /// `args` are the paths of the old file, the new file and the patch. True when the new file is complete and on
    /// the disk. A failure is logged, and the new file then holds what was written so far.
    static bool Patch(const std::vector<std::string>& args, bool copyZipComment);
};

/// Patches files on worker threads, with CRC checks. Callbacks run on the main thread.
class PatchDelegate {
public:
    using Paths = std::vector<std::string>;
    using ResultCallback = Delegate<void(int)>;

    static constexpr int Max_Thread = 5;

    /// What a ResultCallback gets.
    static constexpr int kSucceeded = 0;
    static constexpr int kListMissing = 1;
    static constexpr int kListsDiffer = 2;
    static constexpr int kOldFileWrong = 3;
    static constexpr int kResultWrong = 4;

    /// Entry i is old file i plus patch i, giving new file i; the entries must name distinct files. Answers
    /// kSucceeded once, or the code of each entry that failed; after a failure no further entry is begun. The two
    /// codes about the lists come inside the call. `endCallback` follows the other answers, when no worker is left.
    static void delegate_PatchFiles(const std::optional<Paths>& oldFileList, const std::optional<Paths>& newFileList,
                                    const std::optional<Paths>& diffFileList, const std::optional<Paths>& oldCrc32,
                                    const std::optional<Paths>& newCrc32, ResultCallback resultCallback,
                                    Action mergeProcCallback, bool copyZipComment, Action endCallback = nullptr);
    /// One entry, on the calling thread. Reports only a failure. CRCs are 8 upper-case hexadecimal digits.
    static void PatchAction(const std::string& oldFile, const std::string& diffFile, const std::string& newFile,
                            const std::string& oldCrcStr, const std::string& newCrcStr, const ResultCallback& result,
                            bool copyZipComment);

    /// FilePatch::Patch, giving the new file's CRC without its archive comment, or as the text of the whole file's.
    static std::uint32_t delegate_Patch(const Paths& pathList, bool copyZipComment);
    static std::string delegate_PatchAndIgnoreStripComment(const Paths& pathList, bool copyZipComment);
    /// The CRC that an archive would have with an empty comment.
    static std::uint32_t GetModifiedCRC(const std::string& path);
    /// 0 for an empty path.
    static std::uint32_t delegate_GetModifiedCRC(const std::string& path) {
        return path.empty() ? 0 : GetModifiedCRC(path);
    }

    /// The same on a worker. One that fails is logged and answers as for a missing file.
    static void delegate_PatchInThread(Paths pathList, Delegate<void(std::uint32_t)> result, bool copyZipComment);
    static void delegate_PatchInThreadAndIgnoreStripComment(Paths pathList, Delegate<void(const std::string&)> result,
                                                            bool copyZipComment);
    static void delegate_GetModifiedCRCInThread(std::string path, Delegate<void(std::uint32_t)> result);

    static int delegate_GetCompositeSize();
    /// Asks Android to install the application package.
    static void delegate_InstallApk(const std::string& fullPackagePath);
};

}  // namespace qz
