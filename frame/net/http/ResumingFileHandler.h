#pragma once

#include "engine/net/WebRequest.h"

namespace qz {

/// Continues a partly downloaded file, and fails the request rather than write anything that is not that file.
class ResumingFileHandler : public engine::DownloadHandlerFile {
    QZ_TYPE(ResumingFileHandler, engine::DownloadHandlerFile, "QZFrame.ResumingFileHandler")

public:
    /// Has the request ask for what the file lacks and write it there.
    static void AttachTo(engine::WebRequest& request, const std::string& path);

    ResumingFileHandler(std::string path, std::int64_t offset)
        : DownloadHandlerFile(std::move(path)), offset_(offset) {}

    void ReceiveResponse(const engine::WebRequest& request) override;
    void CompleteContent() override;

private:
    std::int64_t offset_;
    /// The size that a resumed file must reach; -1 when unknown.
    std::int64_t total_ = -1;
};

}  // namespace qz
