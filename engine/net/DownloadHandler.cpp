/*
 * Collects response bodies in memory under a size limit, or writes them to a file as they arrive.
 * Errors leave as exceptions.
 */
#include "engine/net/DownloadHandler.h"

#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {

std::string DownloadHandler::Text() const {
    return DecodeUtf8(AsText(Data()));
}

namespace {

[[noreturn]] void RefuseLength(std::size_t maxSize) {
    throw IOException(Format("The answer is longer than the {0} bytes that are kept in memory", maxSize));
}

}  // namespace

void DownloadHandlerBuffer::ReceiveContentLengthHeader(std::uint64_t length) {
    if (length > maxSize) RefuseLength(maxSize);
}

bool DownloadHandlerBuffer::ReceiveData(ByteView data) {
    // Subtracting avoids an overflowing sum. With a limit of 100 and 90 bytes kept, 11 more are
    // refused. std::min gives a room of zero if maxSize was lowered below what is already held.
    if (data.size() > maxSize - std::min(maxSize, data_.size())) RefuseLength(maxSize);
    data_.insert(data_.end(), data.begin(), data.end());
    return true;
}

void DownloadHandlerFile::ReceiveResponse(const WebRequest&) {
    CreateFolder(Path::Folder(path_));
    // Unless appending, earlier contents are replaced as soon as a response arrives, whatever its
    // status.
    file_ = File(path_, append ? File::Mode::Append : File::Mode::Create);
}

bool DownloadHandlerFile::ReceiveData(ByteView data) {
    file_.Write(data);
    return true;
}

}  // namespace qz::engine
