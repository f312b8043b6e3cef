/*
 * Brings one fragment of a remote file to its place in the local one. startDownloadFile opens the
 * file, gets a response for the missing range from getNetStream, and copies the body chunk by
 * chunk, counting each chunk in the fragment once it is written. Both kinds of request go through
 * Send, which follows redirects itself so that every hop can be checked and sent to a proxy host.
 * Network failures come back as false, null or 0, and only some of them also reach the listener.
 * The table's Exit flag is polled to stop the work.
 */
#include "frame/net/download/HttpDownloader.h"

#include <unistd.h>

#include "engine/net/Url.h"
#include "frame/core/log/Log.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using engine::HttpStream;
using engine::ResponseHead;

constexpr int kMaxRedirects = 10;
constexpr int kReadSize = 131072;

bool HasStatus(const ResponseHead& head, int first, int last) {
    return head.status >= first && head.status <= last;
}

std::string Header(const ResponseHead& head, std::string_view name) {
    return head.headers.Find(name).value_or("");
}

void ReportError(ExceptionListener* listener, const std::string& des) {
    if (listener) listener->notifyDownloadError(0, 0, des);
}

// The pair 100, 199 gives "bytes=100-199", and 100, -1 gives "bytes=100-". A start of -1 sends no
// Range header.
HttpStream::Request RangeRequest(std::string method, int start, int end, HttpDownloader::CancelCheck isCancelled) {
    HttpStream::Request request{.method = std::move(method), .isCancelled = std::move(isCancelled)};
    if (start >= 0) request.headers.Set("Range", Format(end < start ? "bytes={0}-" : "bytes={0}-{1}", start, end));
    return request;
}

std::string RedirectTarget(const HttpStream& response) {
    const std::string location = Header(response.Head(), "Location");
    const std::string target = location.empty() ? "" : engine::ResolveUrl(response.Url(), location).value_or("");
    const bool wasSecure = ToLower(response.Url()).starts_with("https:");
    // A missing or unresolvable Location leaves the target empty, which matches neither scheme and
    // so ends in the exception. From http both schemes pass, from https only https does.
    if (target.starts_with("https:") || (target.starts_with("http:") && !wasSecure)) return target;
    throw IOException(Format("Refused the redirect from {0} to \"{1}\"", response.Url(), location));
}

/// The first response that is no redirect. With a `proxyIndex`, every proxyable URL on the way goes to that host.
std::unique_ptr<HttpStream> Send(HttpStream::Request request, std::string url, std::optional<int> proxyIndex) {
    // The comparison includes the limit: one first request and up to 10 redirects make at most 11
    // requests.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const bool isProxied = proxyIndex && HttpProxyConfig::isProxyable(url);
        request.url = Trim(isProxied ? HttpProxyConfig::GetProxyUrl(url, *proxyIndex) : url);
        // The request is passed without being moved from, because the next hop needs its method,
        // Range header and cancel check again.
        auto response = std::make_unique<HttpStream>(request);
        if (!HasStatus(response->Head(), 300, 307)) return response;
        url = RedirectTarget(*response);
    }
    throw IOException("Too many redirects");
}

std::string BadStatusMessage(const ResponseHead& head) {
    return "The server answered " + head.statusLine;
}

const char* BadStatusText(const ResponseHead& head) {
    if (HasStatus(head, 400, 417)) return "Network request exception, please try again!";
    if (HasStatus(head, 500, 505)) return "Server error, please try again!";
    return HttpDownloader::kNetworkErrorText;
}

void ReportSignInPage(const ResponseHead& head, ExceptionListener* listener) {
    std::string text = "The network is abnormal. The authentication page may appear.\r\n";
    int index = 0;
    for (const auto& [name, value] : head.headers.Fields()) {
        text += Format("<Header {0}>: {1}\t=\t{2}\r\n", index++, name, Replace(value, ", ", "#"));
    }
    // Logged before the listener is looked at, so the headers can be found in the log even when
    // nobody listens.
    Log::Warn(text);
    if (!listener) return;
    listener->notifyWebAuth(
        "The network is abnormal. There may be a page that requires your login authentication. It is recommended "
        "that you open the browser to check the status.");
}

/// Whether a successful response carries the file from `offset` on.
bool CarriesFile(const ResponseHead& head, int offset, ExceptionListener* listener) {
    // A login page in place of the file can arrive with status 200, so the status alone does not
    // show it, and its text would end up inside the download. The price is that a file served with
    // a text type is refused as well.
    if (Contains(Header(head, "Content-Type"), "text")) {
        ReportSignInPage(head, listener);
        return false;
    }
    if (HasStatus(head, 204, 205)) {
        ReportError(listener, "Network response is abnormal, please try again!");
        return false;
    }
    // A body that starts elsewhere would be written at the wrong place in the file. This refusal
    // is only logged; the listener hears nothing of it.
    if (ContentRange::BodyStartsAt(head.status, Header(head, "Content-Range"), offset)) return true;
    Log::Warn("[HttpDownloader]The response does not start at {0}: {1}", offset, head.statusLine);
    return false;
}

// True means that the fragment is full or that Exit was raised; false means that the stream ended
// too early.
bool CopyToFile(HttpStream& stream, File& file, DownFlagment& fragment, const FlagmentManager& table) {
    Bytes buffer(kReadSize);
    while (!table.Exit && fragment.MissingCount() > 0) {
        // Never asks for more than the fragment lacks, so its neighbour is not overwritten: 300000
        // missing bytes are read as 131072, 131072 and 37856.
        const int count = HttpDownloader::readFully(stream, buffer, 0, std::min(fragment.MissingCount(), kReadSize));
        // Exit may have been raised during the blocking read. The chunk is then dropped without
        // being counted, so that resuming fetches it again.
        if (table.Exit) break;
        // A short read is still written below; only the next round, which gets nothing, finds that
        // the stream has ended.
        if (count == 0) {
            Log::Error("[ThreadID:{0}[startDownloadFile] readSize is {1}, but DownloadedCount is not full!", gettid(),
                       count);
            return false;
        }
        const int offset = fragment.NextOffset();
        // Written first and counted second. If the write throws, the count stays behind, and the
        // progress never claims bytes that are not in the file.
        file.WriteAt(offset, ByteView(buffer).first(count));
        fragment.addDownloadCount(count);
    }
    return true;
}

}  // namespace

bool HttpDownloader::startDownloadFile(const std::string& fileURL, const std::string& savePath, DownFlagment& fragment,
                                       const FlagmentManager& table, ExceptionListener* listener) try {
    // Opened before any request, so that a path that cannot be written costs no traffic.
    const FileStream file = OpenForFlagment(savePath, fragment);
    if (!file) return false;
    const auto stream = getNetStream(fileURL, fragment.NextOffset(), fragment.mEndRange, listener, DefaultRetryTimes, 0,
                                     [&table] { return table.Exit.load(); });
    return stream && CopyToFile(*stream, *file, fragment, table);
} catch (const std::exception& error) {
    // With Exit raised, an exception is put down to the stop and is no failure.
    if (table.Exit) return true;
    Log::Error("[ThreadID:{0}] [Flagment]Index:{1} [ERROR]HttpDownloader url={2} Exception:{3}", gettid(),
               fragment.mFlagmentIndex, fileURL, ExceptionText(error));
    return false;
}

std::unique_ptr<HttpStream> HttpDownloader::getNetStream(std::string url, int startRange, int endRange,
                                                         ExceptionListener* listener, int retryTimes, int proxyIndex,
                                                         const CancelCheck& isCancelled) try {
    // Only a bad status leads to another round. With 3 retries from index 0, up to four requests
    // go out, to the proxy indices 0, 1, 2 and 3. An IOException leaves the loop at once and is
    // logged but not reported.
    for (;; --retryTimes, ++proxyIndex) {
        auto response = Send(RangeRequest("GET", startRange, endRange, isCancelled), url, proxyIndex);
        const ResponseHead& head = response->Head();
        if (HasStatus(head, 200, 206)) {
            // A successful answer that does not carry the file ends the attempts too, since
            // CarriesFile has already logged or reported why.
            return CarriesFile(head, std::max(startRange, 0), listener) ? std::move(response) : nullptr;
        }
        Log::Warn("GetResponse Exception:" + BadStatusMessage(head));
        if (retryTimes <= 0) {
            ReportError(listener, BadStatusText(head));
            return nullptr;
        }
        // The next attempt starts at the address that gave the bad status, without walking the
        // redirects before it again.
        url = response->Url();
    }
} catch (const IOException& error) {
    if (!isCancelled || !isCancelled()) Log::Warn("GetResponse Exception:" + ExceptionText(error));
    return nullptr;
}

std::int64_t HttpDownloader::getTotalSizeInNetStream(const std::string& url, ExceptionListener* listener,
                                                     const CancelCheck& isCancelled) try {
    // The head is copied, as the stream that owns it is gone at the end of this statement. No
    // proxy index is given, so the request goes to the URL itself.
    const ResponseHead head = Send(RangeRequest("HEAD", 0, -1, isCancelled), url, std::nullopt)->Head();
    // Thrown so that a bad status is reported by the same handler as a failed connection.
    if (!HasStatus(head, 200, 299)) throw IOException(BadStatusMessage(head));
    return ContentRange::FileSize(head.headers);
} catch (const IOException& error) {
    ReportError(listener, error.Message());
    return 0;
}

int HttpDownloader::readFully(HttpStream& stream, Bytes& buffer, int offset, int length) {
    // Comparing with the space left avoids the sum of offset and length, which could overflow.
    // With a buffer of 131072 bytes, offset 100 and length 131072 are refused, as only 130972
    // remain.
    if (offset < 0 || length < 0 || length > std::ssize(buffer) - offset) {
        throw ArgumentOutOfRangeException("The range to read lies outside the buffer");
    }
    int total = 0;
    while (total < length) {
        // One read may give less than was asked for, so the loop goes on until the length is
        // reached or a read gives nothing.
        const std::size_t count = stream.Read(std::span(buffer).subspan(offset + total, length - total));
        if (count == 0) break;
        total += static_cast<int>(count);
    }
    return total;
}

FileStream HttpDownloader::openFileStreamShareWrite(const std::string& path) try {
    return std::make_shared<File>(path, File::Mode::Update);
} catch (const IOException& error) {
    Log::Error("getFileStream at OpenWrite:{0}   path:{1}", ExceptionText(error), path);
    return nullptr;
}

FileStream HttpDownloader::OpenForFlagment(const std::string& path, const DownFlagment& fragment) {
    FileStream file = openFileStreamShareWrite(path);
    if (!file) Log::Error("[Flagment]Index:{0} 打开本地文件异常", fragment.mFlagmentIndex);
    return file;
}

}  // namespace qz
