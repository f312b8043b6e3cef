#pragma once

#include "engine/net/HttpStream.h"
#include "frame/core/io/BinaryStream.h"
#include "frame/net/download/DownloadListener.h"
#include "frame/net/download/FlagmentManager.h"
#include "frame/net/http/ContentRange.h"

namespace qz {

/// The blocking transfer of one fragment, for worker threads. A whole file is downloaded by HttpDownloadService.
/// Requests follow at most 10 redirects, to http or https only and never from https to http.
/// Every `listener` may be null.
class HttpDownloader {
public:
    using CancelCheck = Delegate<bool()>;

    /// Further requests after a bad status, each to the next proxy host.
    static inline std::atomic<int> DefaultRetryTimes = 3;
    static constexpr const char* kNetworkErrorText = "Network exception, please try again!";

    /// Writes what the fragment lacks to its place in the file. Being stopped by the table's `Exit` is no failure.
    bool startDownloadFile(const std::string& fileURL, const std::string& savePath, DownFlagment& fragment,
                           const FlagmentManager& table, ExceptionListener* listener);

    /// The response whose body begins at `startRange`, or none. The range is open-ended when `endRange` is below
    /// its start, and left out when `startRange` is negative. Only answers that retrying cannot help are reported.
    static std::unique_ptr<engine::HttpStream> getNetStream(std::string url, int startRange, int endRange,
                                                            ExceptionListener* listener, int retryTimes, int proxyIndex,
                                                            const CancelCheck& isCancelled = nullptr);
    /// 0 when the server does not tell, or after a failure has been reported.
    static std::int64_t getTotalSizeInNetStream(const std::string& url, ExceptionListener* listener,
                                                const CancelCheck& isCancelled = nullptr);
    static std::int64_t getTotalSizeInRange(std::string_view rangeStr) { return ContentRange::Total(rangeStr); }

    /// Reads fewer than `length` bytes only at the end of the stream.
    static int readFully(engine::HttpStream& stream, Bytes& buffer, int offset, int length);
    /// Opens or creates the file, which others may write meanwhile. None after a log line.
    static FileStream openFileStreamShareWrite(const std::string& path);
    /// The same, with a further log line that names the fragment.
    static FileStream OpenForFlagment(const std::string& path, const DownFlagment& fragment);
};

}  // namespace qz
