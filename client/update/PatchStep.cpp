/*
 * Applies a patch list in phases, each entered only if the one before succeeded: read and check
 * the lines, fetch old files that are not on the disk, have the driver build the new files beside
 * the old ones, and rename them into place. One shared list serves the routine and its workers, so
 * it lives as long as the last of them. Removing the work files comes at the end whatever happened
 * before, and a failure there makes the whole result false.
 */
#include "client/update/PatchStep.h"

#include <exception>
#include <set>

#include "client/patch/PatchDelegate.h"
#include "client/update/PackageSteps.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/log/Log.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using Texts = std::vector<std::string>;

std::string ResultOf(const std::string& file) {
    return file + "_new";
}

std::string PatchOf(const std::string& file) {
    return file + "_diff";
}

/// A patch list in columns, as the patch driver takes it.
struct PatchList {
    /// Keeps the sound lines even when it throws for another, so that their patches can be removed.
    void Read(const std::string& path, const std::string& root);
    void Add(const std::string& line, const std::string& root);
    void ReplaceOldFiles() const;
    void RemoveWorkFiles() const;

    // Holds the malformed lines too, so after a failed Read an index here need not match the
    // columns below.
    Texts lines;
    // Index i means the same file in each column. Add fills them together, after its checks, so a
    // rejected line leaves no column longer than another.
    Texts oldFiles, newFiles, diffFiles, oldCrcs, newCrcs;
    std::set<std::string> claimedFiles;
};

void PatchList::Read(const std::string& path, const std::string& root) {
    lines = SplitLines(ReadTextFile(path));
    std::erase_if(lines, IsBlank);
    std::string mistake;
    for (const std::string& line : lines) {
        try {
            Add(line, root);
        } catch (const ArgumentException& error) {
            // Only the first mistake is kept for the message, but reading goes on, since
            // RemoveWorkFiles needs the names from the remaining lines.
            if (mistake.empty()) mistake = error.Message();
        }
    }
    if (!mistake.empty()) throw InvalidDataException("Malformed patch list " + path + ": " + mistake);
}

// If the confined path is "/a/b", the line "b|11|22" adds "/a/b", "/a/b_new" and "/a/b_diff" to
// the file columns and "11" and "22" to the CRC columns.
void PatchList::Add(const std::string& line, const std::string& root) {
    const Texts fields = Split(line, "|");
    if (fields.size() < 3) throw ArgumentException("The line \"" + line + "\" has fewer than three fields");
    const std::string file = ConfinePath(root, fields[0]);
    const std::string result = ResultOf(file);
    const std::string patch = PatchOf(file);
    for (const std::string& used : {file, result, patch}) {
        // Work names are claimed along with the file itself. A list with both "b" and "b_new" is
        // therefore refused, as the result of the first would overwrite the old file of the
        // second.
        if (!claimedFiles.insert(used).second) throw ArgumentException("Two lines use the file " + used);
    }
    oldFiles.push_back(file);
    newFiles.push_back(result);
    diffFiles.push_back(patch);
    oldCrcs.push_back(fields[1]);
    newCrcs.push_back(fields[2]);
}

void PatchList::ReplaceOldFiles() const {
    std::set<std::string> folders;
    for (std::size_t i = 0; i < oldFiles.size(); ++i) {
        RenameFile(newFiles[i], oldFiles[i]);
        folders.insert(Path::Folder(oldFiles[i]));
    }
    // The renames changed entries of these folders, so the folders themselves are flushed. The set
    // has each flushed once, however many of its files were replaced.
    for (const std::string& folder : folders) File(folder, File::Mode::Read).Flush();
}

void PatchList::RemoveWorkFiles() const {
    // Each is tried, so that one that cannot be removed leaves no others behind.
    std::exception_ptr failure;
    for (const Texts* files : {&newFiles, &diffFiles}) {
        for (const std::string& file : *files) {
            try {
                // After ReplaceOldFiles the results have been renamed away and only patches are
                // left; after an earlier failure some of either kind may be missing.
                if (FileExists(file)) RemoveFile(file);
                // A killed write leaves one, which a later write would replace but no reader looks for.
                RemoveFile(file + AtomicFile::kTemporaryEnding);
            } catch (const IOException&) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

Routine FetchPackagedCopy(std::string file, bool* fetched) {
    // With the root "/data/" the file "/data/x/y" becomes "/x/y": the root's own slash is cut off
    // with it, so one is put back.
    const std::string name = "/" + file.substr(GameEnvironment::AssetRootPath().size());
    std::shared_ptr<const Bytes> copy;
    co_yield HttpRequestService::GetRequestBytes(
        GameEnvironment::GetPathFromExternalOrInternal(name),
        [&copy](const Bytes& bytes) { copy = std::make_shared<Bytes>(bytes); }, 0,
        [](const std::string& error) { Log::Error("HttpRequestService error:" + error); });
    *fetched = false;
    if (copy) co_yield RunFileWork([file, copy] { WriteAtomically(file, *copy); }, fetched);
}

// Leaves `succeeded` untouched when no file is missing, so the caller must have set it to true
// before.
Routine FetchMissingOldFiles(Texts oldFiles, Action tick, bool* succeeded) {
    for (const std::string& file : oldFiles) {
        if (FileExists(file)) continue;
        co_yield FetchPackagedCopy(file, succeeded);
        if (!*succeeded) co_return;
        if (tick) tick();
    }
}

/// Ends when every worker has, since after a failure the others are still writing.
Routine RunDriver(std::shared_ptr<const PatchList> list, Action tick, bool* succeeded) {
    struct Answers {
        bool succeeded = false;
        bool ended = false;
    };
    // Shared with the driver's callbacks, which may still hold it after this routine has gone. If
    // the driver ends without giving a code, the answer stays a failure.
    const auto answers = std::make_shared<Answers>();
    const auto take = [answers](int code) {
        answers->succeeded = code == PatchDelegate::kSucceeded;
        if (!answers->succeeded) Log::Error("mergeCallback error:{0}", code);
    };
    PatchDelegate::delegate_PatchFiles(list->oldFiles, list->newFiles, list->diffFiles, list->oldCrcs, list->newCrcs,
                                       take, tick, false, [answers] { answers->ended = true; });
    while (!answers->ended) co_yield NextFrame();
    *succeeded = answers->succeeded;
}

}  // namespace

Routine ApplyPatchList(std::string listPath, PatchProgress progress, bool* succeeded) {
    const auto list = std::make_shared<PatchList>();
    const std::string root = GameEnvironment::AssetRootPath();
    co_yield RunFileWork([=] { list->Read(listPath, root); }, succeeded);
    if (*succeeded && progress.begin) progress.begin(list->lines);
    if (*succeeded) co_yield FetchMissingOldFiles(list->oldFiles, progress.tick, succeeded);
    if (*succeeded) co_yield RunDriver(list, progress.tick, succeeded);
    if (*succeeded) {
        co_yield RunFileWork(
            [list, replacing = progress.replacing] {
                // Runs in the same piece of work as the renames, so if it throws, no file has been
                // replaced.
                if (replacing) replacing();
                list->ReplaceOldFiles();
            },
            succeeded);
    }
    // Work files that stay would stay for good, since nothing else looks for them: so the list has not been applied,
    // and the full package, which replaces the downloaded bundles whole, is installed instead.
    bool isCleared = false;
    // Answers into a flag of its own, since a clean-up that succeeds must not hide an earlier
    // failure.
    co_yield RunFileWork([list] { list->RemoveWorkFiles(); }, &isCleared);
    *succeeded = *succeeded && isCleared;
}

void RemovePatchWorkFiles(const std::string& file) {
    for (const std::string& work : {ResultOf(file), PatchOf(file)}) {
        RemoveFile(work);
        RemoveFile(work + AtomicFile::kTemporaryEnding);
    }
}

}  // namespace qz
