/*
 * Moves slow archive and JSON work off the calling thread and brings the outcome back through the
 * main-thread queue. In the loaders that run in the background, an exception becomes a log line
 * and a null tree, so the callback still hears of a failure. The cached loader looks for a saved
 * file first and starts a download only when there is none. Lambdas handed to threads and requests
 * capture by value, because they may run after the starting call has returned.
 */
#include "frame/core/app/SystemManager.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/thread/ProxyThread.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"

namespace qz {
namespace {

using JsonCallback = FileUtils::JsonCallback;

/// Runs `work` on a thread of its own and hands its result to `callback` through the main-thread queue.
void RunInBackground(auto work, auto callback) {
    const auto thread = New<ProxyThread>();
    // The capture `result = work()` is evaluated while the inner lambda is being built, so the
    // work is done on the new thread and only the callback waits for the main one. Work that
    // throws would queue nothing, which is why the callers pass work that turns its exceptions
    // into a result.
    thread->runAction = [work = std::move(work), callback = std::move(callback)]() mutable {
        // Moved on, so that what the callback holds is also let go of on the main thread.
        SystemManager::MainThreadTask.AddTaskInMainThread([result = work(), callback = std::move(callback)] {
            if (callback) callback(result);
        });
    };
    thread->start();
}

// The error text goes between `heading` and `subject`, so a subject brings its own leading space.
Json OrNull(const std::string& heading, const std::string& subject, auto&& load) try {
    return load();
} catch (const std::exception& error) {
    Log::Error(heading + error.what() + subject);
    return {};
}

/// A saved answer that does not parse is deleted, or it would stand for its address for good.
Json ParseSavedAnswer(const std::string& path) try {
    return FileUtils::GetJsonFromFile(path);
} catch (const JsonException&) {
    // Only a JsonException deletes the file. Other errors, such as a failed read, pass by this
    // handler and leave it in place.
    FileUtils::Delete(path);
    throw;
}

Json SaveAndParse(const Bytes& answer, const std::string& savePath) try {
    // Parsing comes before saving, so an answer that does not parse is never written. The handler
    // below then also deletes what an earlier call left at `savePath`.
    Json tree = Json::Parse(*FileUtils::convertByteArrayToString(answer));
    if (!savePath.empty()) FileUtils::SaveFile(savePath, answer);
    return tree;
} catch (const JsonException&) {
    FileUtils::Delete(savePath);
    throw;
}

// With `cachePath` "data/list" and `savePath` "data/list77", the archive is extracted into "data",
// must yield "data/list", and that file is then moved to "data/list77". An incomplete extraction
// ends before the move.
Json UnzipAndParse(const Bytes& archive, const std::string& cachePath, const std::string& savePath) {
    if (savePath.empty()) throw ArgumentException("An archive needs a place to be saved");
    if (!FileUtils::ExtractZipFile(archive, Path::Folder(savePath))) {
        throw InvalidDataException("The archive cannot be extracted");
    }
    FileUtils::Move(cachePath, savePath);
    return ParseSavedAnswer(savePath);
}

void LoadFile(const std::string& path, Json (*parse)(const std::string&), const JsonCallback& callback) {
    const auto load = [=] {
        return OrNull("LoadJsonFromFileAnsyn GetJsonFromFile:", " filePath:" + path, [&] { return parse(path); });
    };
    RunInBackground(load, callback);
}

JsonCallback LoggingFailures(const JsonCallback& callback, const std::string& url) {
    // Catches what the caller's callback throws, so that it does not reach the main-thread queue
    // that runs it.
    return [=](const Json& tree) {
        try {
            if (callback) callback(tree);
        } catch (const std::exception& error) {
            Log::Error("loadJsonFromHttpAnsyn callback:" + std::string(error.what()) + " url:" + url);
        }
    };
}

}  // namespace

void FileUtils::ExtractZipFileInThread(const std::string& archiveFileName, const std::string& outFolder,
                                       const std::string& password, const Delegate<void(int)>& callback) {
    RunInBackground([=] { return ExtractZipFile(archiveFileName, outFolder, password) ? 0 : -1; }, callback);
}

Json FileUtils::GetJsonFromFile(const std::string& filePath) {
    return Json::Parse(ReadTextFile(filePath));
}

void FileUtils::GetJsonFromWebRequest(const std::string& filePath, const JsonCallback& callback) {
    // The answer is parsed inside the response handler, without a background thread or a saved
    // copy.
    HttpRequestService::HttpGetRequest(
        filePath, [=](const std::string& text) { callback(Json::Parse(text)); }, HttpRequestService::kDefaultRetryTimes,
        [=](const std::string&) { callback(Json()); });
}

void FileUtils::LoadJsonFromFileAnsyn(const std::string& filePath, const JsonCallback& callback) {
    LoadFile(filePath, GetJsonFromFile, callback);
}

void FileUtils::loadJsonFromHttpAnsyn(const std::string& url, const std::string& cachePath, const std::string& savePath,
                                      const JsonCallback& callback, bool isZip) {
    const JsonCallback answer = LoggingFailures(callback, url);
    const auto onArrival = [=](const Bytes& bytes) {
        const auto load = [=] {
            return OrNull("loadJsonFromHttpAnsyn GetJsonFromFile:", " url:" + url, [&] {
                return isZip ? UnzipAndParse(bytes, cachePath, savePath) : SaveAndParse(bytes, savePath);
            });
        };
        RunInBackground(load, answer);
    };
    // A failed request takes the same queue as a finished load, so the callback is run from there
    // in both cases.
    const auto onFailure = [=](const std::string&) {
        SystemManager::MainThreadTask.AddTaskInMainThread([=] { answer(Json()); });
    };
    HttpRequestService::HttpGetRequestBytes(url, onArrival, HttpRequestService::kDefaultRetryTimes, onFailure);
}

void FileUtils::loadJsonFromHttpOrCache(const std::string& url, const std::string& cachePath,
                                        const JsonCallback& callback, bool isZip) {
    // The checksum is appended in decimal: "cache/a" and a CRC of 123 give "cache/a123". Addresses
    // can thus share one `cachePath`, which for an archive remains the name of the extracted file.
    const std::string cacheFile = url.empty() ? cachePath : cachePath + std::to_string(Crc32(AsBytes(url)));
    // A saved file is used however old it is. If it does not parse, this call gives a null tree
    // and the file is deleted, so the next call downloads again.
    if (Exists(cacheFile)) return LoadFile(cacheFile, ParseSavedAnswer, callback);
    loadJsonFromHttpAnsyn(url, cachePath, cacheFile, callback, isZip);
}

}  // namespace qz
