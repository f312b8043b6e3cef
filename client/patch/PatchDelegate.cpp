#include "client/patch/PatchDelegate.h"

#include <cstdio>

#include "client/patch/BinaryPatchUtility.h"
#include "client/patch/ZipComment.h"
#include "engine/platform/JavaBridge.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/device/Native.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/thread/MultiThread.h"
#include "runtime/Numeric.h"
#include "runtime/io/Digest.h"

namespace qz {
namespace {

void Post(const auto& callback, auto... arguments) {
    if (callback) SystemManager::MainThreadTask.AddTaskInMainThread([=] { callback(arguments...); });
}

/// Runs `work` on a thread of its own and posts what it gives, or `answer` when it throws.
void AnswerFromWorker(auto work, auto answer, auto result) {
    const auto thread = New<ProxyThread>();
    thread->runAction = [=]() mutable {
        RunOnWorker([&] { answer = work(); });
        Post(result, answer);
    };
    thread->start();
}

bool HasCrc(const std::string& path, const std::string& expected) {
    bool matches = false;
    RunOnWorker([&] { matches = FileExists(path) && FileUtils::getCRCString(path) == expected; });
    return matches;
}

}  // namespace

bool FilePatch::Patch(const std::vector<std::string>& args, bool copyZipComment) {
    if (args.size() < 3) {
        std::fputs("Patch args is NULL\n", stderr);
        return false;
    }
    try {
        const File input(args[0], File::Mode::Read);
        File output(args[1], File::Mode::Create);
        BinaryPatchUtility::Apply(input, [&] { return File(args[2], File::Mode::Read); }, output, copyZipComment);
        output.Flush();
        output.Close();
        return true;
    } catch (const std::exception& error) {
        engine::Console::Error(error.what());
        return false;
    }
}

void PatchDelegate::delegate_PatchFiles(const std::optional<Paths>& oldFileList,
                                        const std::optional<Paths>& newFileList,
                                        const std::optional<Paths>& diffFileList, const std::optional<Paths>& oldCrc32,
                                        const std::optional<Paths>& newCrc32, ResultCallback resultCallback,
                                        Action mergeProcCallback, bool copyZipComment, Action endCallback) {
    if (!oldFileList || !newFileList || !diffFileList || !oldCrc32 || !newCrc32) return resultCallback(kListMissing);
    const std::size_t count = oldFileList->size();
    for (const auto* list : {&newFileList, &diffFileList, &oldCrc32, &newCrc32}) {
        if ((*list)->size() != count) return resultCallback(kListsDiffer);
    }

    // The pool outlives its callbacks, which its own workers run. Only a failure stops it.
    const auto pool = New<MultiThread>();
    const ResultCallback fail = [resultCallback, &stop = pool->Stop](int code) {
        stop = true;
        Post(resultCallback, code);
    };
    for (std::size_t i = 0; i < count; ++i) {
        pool->addTask(std::bind_front(PatchAction, (*oldFileList)[i], (*diffFileList)[i], (*newFileList)[i],
                                      (*oldCrc32)[i], (*newCrc32)[i], fail, copyZipComment));
    }
    pool->start(
        Max_Thread, [mergeProcCallback](int, int) { Post(mergeProcCallback); },
        [resultCallback, endCallback, &stop = pool->Stop](int, int) {
            if (!stop) Post(resultCallback, kSucceeded);
            Post(endCallback);
        });
}

void PatchDelegate::PatchAction(const std::string& oldFile, const std::string& diffFile, const std::string& newFile,
                                const std::string& oldCrcStr, const std::string& newCrcStr,
                                const ResultCallback& result, bool copyZipComment) {
    if (!HasCrc(oldFile, oldCrcStr)) return result(kOldFileWrong);
    if (!FilePatch::Patch({oldFile, newFile, diffFile}, copyZipComment) || !HasCrc(newFile, newCrcStr))
        result(kResultWrong);
}

std::uint32_t PatchDelegate::delegate_Patch(const Paths& pathList, bool copyZipComment) {
    FilePatch::Patch(pathList, copyZipComment);
    return GetModifiedCRC(At(pathList, 1));
}

std::string PatchDelegate::delegate_PatchAndIgnoreStripComment(const Paths& pathList, bool copyZipComment) {
    FilePatch::Patch(pathList, copyZipComment);
    return FileUtils::getCRCString(At(pathList, 1));
}

std::uint32_t PatchDelegate::GetModifiedCRC(const std::string& path) {
    const File file(path, File::Mode::Read);
    const patch::FilePrefix content{file, patch::FindZipComment(file).value_or(file.Size()), true};
    Bytes block(65536);
    std::uint32_t crc = 0;
    for (std::int64_t offset = 0; const std::size_t count = content.ReadAt(offset, block); offset += count) {
        crc = Crc32({block.data(), count}, crc);
    }
    return crc;
}

void PatchDelegate::delegate_PatchInThread(Paths pathList, Delegate<void(std::uint32_t)> result, bool copyZipComment) {
    AnswerFromWorker([=] { return delegate_Patch(pathList, copyZipComment); }, 0u, result);
}

void PatchDelegate::delegate_PatchInThreadAndIgnoreStripComment(Paths pathList,
                                                                Delegate<void(const std::string&)> result,
                                                                bool copyZipComment) {
    AnswerFromWorker([=] { return delegate_PatchAndIgnoreStripComment(pathList, copyZipComment); },
                     std::string("00000000"), result);
}

void PatchDelegate::delegate_GetModifiedCRCInThread(std::string path, Delegate<void(std::uint32_t)> result) {
    AnswerFromWorker([=] { return delegate_GetModifiedCRC(path); }, 0u, result);
}

int PatchDelegate::delegate_GetCompositeSize() {
    return BinaryPatchUtility::GetCompositeSize();
}

void PatchDelegate::delegate_InstallApk(const std::string& fullPackagePath) {
    // The bridge finds the signature, "(Ljava/lang/String;)V", from the argument.
    Native::JNICall([&] { engine::JavaBridge::CallStatic("com/xxxx/QZFrameUtil", "InstallApk", fullPackagePath); });
}

}  // namespace qz
