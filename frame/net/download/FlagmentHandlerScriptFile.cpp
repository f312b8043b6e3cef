#include "frame/net/download/FlagmentHandlerScriptFile.h"

#include "frame/core/log/Log.h"
#include "frame/net/download/HttpDownloader.h"
#include "frame/net/http/HttpRequestService.h"

namespace qz {

void FlagmentHandlerScriptFile::ReceiveContentLengthHeader(std::uint64_t contentLength) {
    contentLength_ = contentLength;
    if (!IsAnswerToRange()) {
        Log::Warn(
            "[DownloadHandlerScriptFile] ReceiveContentLengthHeader Error contentLength:{0} mFlagmentIndex:{1} "
            "responseCode:{2} Content-Type:{3}",
            contentLength, flagment_->mFlagmentIndex, request_->ResponseCode(),
            request_->GetResponseHeader("Content-Type"));
        return;
    }
    if (!file_) file_ = HttpDownloader::OpenForFlagment(savePath_, *flagment_);
}

bool FlagmentHandlerScriptFile::IsAnswerToRange() const {
    const std::string range = request_->GetResponseHeader("Content-Range").value_or("");
    return HttpRequestService::IsOctetStreamType(*request_) &&
           ContentRange::BodyStartsAt(request_->ResponseCode(), range, flagment_->NextOffset());
}

bool FlagmentHandlerScriptFile::ReceiveData(ByteView data) {
    if (!file_) return false;
    const std::size_t dataLength = data.size();
    receiveLength += dataLength;
    const ByteView wanted = data.first(std::min<std::size_t>(dataLength, flagment_->MissingCount()));
    file_->WriteAt(flagment_->NextOffset(), wanted);
    flagment_->addDownloadCount(static_cast<int>(wanted.size()));
    if (flagment_->MissingCount() == 0) close();
    return true;
}

void FlagmentHandlerScriptFile::CompleteContent() {
    close();
    if (CompleteAction) CompleteAction();
}

std::optional<float> FlagmentHandlerScriptFile::GetProgress() const {
    return contentLength_ == 0 ? 0 : static_cast<float>(receiveLength) / static_cast<float>(contentLength_);
}

}  // namespace qz
