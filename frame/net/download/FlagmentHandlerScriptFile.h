#pragma once

#include "engine/net/WebRequest.h"
#include "frame/core/io/BinaryStream.h"
#include "frame/net/download/FlagmentManager.h"

namespace qz {

/// Streams a response into a fragment's place in the file, and never past its end. A response that is no octet
/// stream, or does not begin with the first byte that the fragment lacks, writes nothing and fails the request.
class FlagmentHandlerScriptFile : public engine::DownloadHandler {
    QZ_TYPE(FlagmentHandlerScriptFile, engine::DownloadHandler, "QZFrame.FlagmentHandlerScriptFile")

public:
    FlagmentHandlerScriptFile(std::string savePath, std::shared_ptr<DownFlagment> flagment,
                              Ref<engine::WebRequest> request)
        : savePath_(std::move(savePath)), flagment_(std::move(flagment)), request_(std::move(request)) {}

    Action CompleteAction;

    void ReceiveContentLengthHeader(std::uint64_t contentLength) override;
    bool ReceiveData(ByteView data) override;
    void CompleteContent() override;
    std::optional<float> GetProgress() const override;
    void Dispose() override { close(); }
    void close() { file_ = nullptr; }

private:
    bool IsAnswerToRange() const;

    std::string savePath_;
    std::shared_ptr<DownFlagment> flagment_;
    Ref<engine::WebRequest> request_;
    FileStream file_;
    std::uint64_t contentLength_ = 0;
    std::uint64_t receiveLength = 0;
};

}  // namespace qz
