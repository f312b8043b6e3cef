/*
 * Resumes a download by asking for the bytes after those on disk. AttachTo measures the file,
 * ReceiveResponse decides between appending and starting over before the base class takes the
 * response, and CompleteContent checks the final size against the total learned from the answer.
 */
#include "frame/net/http/ResumingFileHandler.h"

#include "frame/net/http/ContentRange.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

constexpr int kPartialContent = 206;

}  // namespace

void ResumingFileHandler::AttachTo(engine::WebRequest& request, const std::string& path) {
    const std::int64_t offset = FileExists(path) ? FileSize(path) : 0;
    if (offset > 0) request.SetRequestHeader("Range", Format("bytes={0}-", offset));
    request.downloadHandler = New<ResumingFileHandler>(path, offset);
}

void ResumingFileHandler::ReceiveResponse(const engine::WebRequest& request) {
    if (!HttpRequestService::IsOctetStreamType(request)) {
        throw InvalidDataException(Format("The response is not a file: status {0}, Content-Type {1}",
                                          request.ResponseCode(), request.GetResponseHeader("Content-Type")));
    }
    // A server may ignore the Range header and send the whole file with status 200; appending that
    // would repeat the bytes already there. With 1000 bytes on disk, "bytes 1000-4999/5000" under
    // 206 is appended and sets total_ to 5000.
    append = offset_ > 0 && request.ResponseCode() == kPartialContent;
    if (append) {
        const std::string range = request.GetResponseHeader("Content-Range").value_or("");
        if (ContentRange::Start(range) != offset_) {
            // Asking for the same range again would bring the same answer, so the next attempt starts afresh.
            RemoveFile(FilePath());
            throw InvalidDataException(Format("The range \"{0}\" does not start at {1}", range, offset_));
        }
        if (!range.ends_with('*')) total_ = ContentRange::Total(range);
    }
    DownloadHandlerFile::ReceiveResponse(request);
}

void ResumingFileHandler::CompleteContent() {
    DownloadHandlerFile::CompleteContent();
    // total_ is still -1 for a fresh download or a total of '*', and no size is below that.
    if (FileSize(FilePath()) < total_) throw EndOfStreamException("The range ends before the file does");
}

}  // namespace qz
