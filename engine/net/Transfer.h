#pragma once

#include <memory>

#include "engine/net/HttpHeaders.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// Where the response of a web request comes from. Used on the main thread; destroying it gives the transfer up.
class Transfer {
public:
    /// The most that is read ahead of the main thread, and so the most that one frame is handed.
    static constexpr std::size_t kReadAhead = 32 << 20;

    /// What has arrived since the last look.
    struct Arrivals {
        std::optional<ResponseHead> head;
        Bytes body;
        bool isOver = false;
        /// Why it ended early, if it did.
        std::string error;
    };

    virtual ~Transfer() = default;
    virtual Arrivals Take() = 0;

    /// Runs on the network thread, at its own pace.
    static std::unique_ptr<Transfer> OverHttp(const std::string& url, const std::string& method,
                                              const HttpHeaders& headers, ByteView body, const std::string& trustFile);
    /// Answers as a server would: 200 with the file, or 404.
    static std::unique_ptr<Transfer> FromFile(std::string path, bool headOnly);
};

}  // namespace qz::engine
