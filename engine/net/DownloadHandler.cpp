#include "engine/net/DownloadHandler.h"

#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz::engine {

std::string DownloadHandler::Text() const {
    return DecodeUtf8(AsText(Data()));
}

bool DownloadHandlerBuffer::ReceiveData(ByteView data) {
    data_.insert(data_.end(), data.begin(), data.end());
    return true;
}

void DownloadHandlerFile::ReceiveResponse(const WebRequest&) {
    CreateFolder(Path::Folder(path_));
    file_ = File(path_, append ? File::Mode::Append : File::Mode::Create);
}

bool DownloadHandlerFile::ReceiveData(ByteView data) {
    file_.Write(data);
    return true;
}

}  // namespace qz::engine
