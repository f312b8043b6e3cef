#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Script.h"

namespace qz {
namespace engine {
class AssetBundle;
class AudioClip;
enum class AudioType;
class Texture2D;
}  // namespace engine

class DownFlagment;

/// What every request of the service carries: the standard validation, against the platform's trusted roots.
class DefaultCertificateHandler : public engine::CertificateHandler {
    QZ_TYPE(DefaultCertificateHandler, engine::CertificateHandler, "QZFrame.DefaultCertificateHandler")
};

/// HTTP and HTTPS requests with a clamped time-out, retries, and the host switching of HttpProxyConfig.
/// Main thread only. The operations share these parameters:
///
///     callback           called once, on success
///     retryTimes         further attempts after a failed one
///     errorcall          receives the error of the last attempt, and the message of what leaves `callback` or a hook
///     behaviour          hosts the request, which ends silently with its routines; none is the system manager
///     TimeOut            seconds for each attempt
///     getResponseHeader  sees each attempt's request when it is done, before it is judged
///     setRequestHeader   sees each attempt's request before it is sent
class HttpRequestService {
public:
    using TextCallback = Delegate<void(const std::string&)>;
    using BytesCallback = Delegate<void(const Bytes&)>;
    using TextureCallback = Delegate<void(const std::shared_ptr<engine::Texture2D>&)>;
    using BundleCallback = Delegate<void(const std::shared_ptr<engine::AssetBundle>&)>;
    using AudioClipCallback = Delegate<void(const std::shared_ptr<engine::AudioClip>&)>;
    using LengthCallback = Delegate<void(std::int64_t)>;
    /// Bytes so far and in all, and KiB per second.
    using ProgressCallback = Delegate<void(int downloadedCount, int totalSize, int speed)>;
    using RequestHook = Delegate<void(const std::shared_ptr<engine::WebRequest>&)>;

    /// The bounds of every time-out; the upper one wins.
    static inline int MinTimeOut = 20;
    static inline int MaxTimeOut = 3600;
    static constexpr int DefaultTimeOut = 30;
    static constexpr int kFileTimeOut = 300;
    static constexpr int kDefaultRetryTimes = 2;
    /// For callers that log bodies.
    static inline int HttpPrintLen = 5120;
    static inline int LocalPrintLen = 512;
    /// The endings of a download's temporary data file and of its progress file.
    static constexpr const char* tempFile_dotName = ".ctmp";
    static constexpr const char* cfg_dotName = ".ccfg";

    static void HttpGetRequest(std::string url, TextCallback callback, int retryTimes = kDefaultRetryTimes,
                               TextCallback errorcall = nullptr, const Ref<engine::Script>& behaviour = nullptr,
                               int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                               RequestHook setRequestHeader = nullptr);
    static void HttpGetRequestBytes(std::string url, BytesCallback callback, int retryTimes = kDefaultRetryTimes,
                                    TextCallback errorcall = nullptr, const Ref<engine::Script>& behaviour = nullptr,
                                    int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                                    RequestHook setRequestHeader = nullptr);
    static void HttpPostRequest(std::string url, engine::WebForm form, TextCallback callback,
                                int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                const Ref<engine::Script>& behaviour = nullptr, int TimeOut = DefaultTimeOut,
                                RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr);
    static void HttpPostRequestJson(std::string url, std::string json, TextCallback callback,
                                    int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                    const Ref<engine::Script>& behaviour = nullptr, int TimeOut = DefaultTimeOut,
                                    RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr);
    static void HttpGetRequestTexture(std::string url, TextureCallback callback, int retryTimes = kDefaultRetryTimes,
                                      TextCallback errorcall = nullptr, const Ref<engine::Script>& behaviour = nullptr,
                                      int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                                      RequestHook setRequestHeader = nullptr);
    static void HttpGetRequestAssetBundle(std::string url, BundleCallback callback, int retryTimes = kDefaultRetryTimes,
                                          TextCallback errorcall = nullptr,
                                          const Ref<engine::Script>& behaviour = nullptr, int TimeOut = DefaultTimeOut,
                                          RequestHook getResponseHeader = nullptr,
                                          RequestHook setRequestHeader = nullptr);
    static void HttpGetRequestAudioClip(std::string url, engine::AudioType audioType, AudioClipCallback callback,
                                        int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                        const Ref<engine::Script>& behaviour = nullptr, int TimeOut = DefaultTimeOut,
                                        RequestHook getResponseHeader = nullptr,
                                        RequestHook setRequestHeader = nullptr);
    /// Has no upload and keeps no body, unless a hook sees to that.
    static void HttpRequestMethod(std::string url, std::string method, Action callback,
                                  int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                  const Ref<engine::Script>& behaviour = nullptr, int TimeOut = DefaultTimeOut,
                                  RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr);
    /// Downloads an octet stream through a temporary file, resuming what an earlier attempt or call has left there.
    /// With `IsSameNameDownload`, `savePath` itself is that temporary file.
    static void HttpGetRequestFile(std::string url, std::string savePath, Action callback,
                                   int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                   const Ref<engine::Script>& behaviour = nullptr, int TimeOut = kFileTimeOut,
                                   RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr,
                                   bool IsSameNameDownload = false);
    /// Downloads an octet stream in `MaxCoroutine` fragments at once, resuming what this or HttpDownloadService has
    /// left. A `totalSize` that is not positive is asked of the server. `freCallback` is the seconds between progress
    /// reports, each of which also saves the progress.
    static void HttpGetRequestFileMultiCoroutine(std::string url, std::string savePath, std::int64_t totalSize,
                                                 Action callback, ProgressCallback progressCallback = nullptr,
                                                 int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                                 const Ref<engine::Script>& behaviour = nullptr,
                                                 int TimeOut = kFileTimeOut, RequestHook getResponseHeader = nullptr,
                                                 RequestHook setRequestHeader = nullptr, float freCallback = 0.5f,
                                                 int MaxCoroutine = 5, bool IsSameNameDownload = false);
    /// Each attempt fetches what the fragment still lacks into its place in the file.
    static void HttpGetRequestRangFile(std::string url, std::string savePath, std::shared_ptr<DownFlagment> flagment,
                                       Action callback, int retryTimes = kDefaultRetryTimes,
                                       TextCallback errorcall = nullptr, const Ref<engine::Script>& behaviour = nullptr,
                                       int TimeOut = kFileTimeOut, RequestHook getResponseHeader = nullptr,
                                       RequestHook setRequestHeader = nullptr);
    static void HttpGetRequestContentLength(std::string url, LengthCallback callback,
                                            int retryTimes = kDefaultRetryTimes, TextCallback errorcall = nullptr,
                                            const Ref<engine::Script>& behaviour = nullptr,
                                            int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                                            RequestHook setRequestHeader = nullptr);

    /// The same requests as routines that have not started, for a caller that waits for them.
    static Routine GetRequest(std::string url, TextCallback callback, int retryTimes, TextCallback errorcall,
                              int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                              RequestHook setRequestHeader = nullptr, int proxyIndex = 0);
    static Routine GetRequestBytes(std::string url, BytesCallback callback, int retryTimes, TextCallback errorcall,
                                   int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                                   RequestHook setRequestHeader = nullptr, int proxyIndex = 0);
    static Routine PostRequest(std::string url, engine::WebForm form, TextCallback callback, int retryTimes,
                               TextCallback errorcall, int TimeOut = DefaultTimeOut,
                               RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr,
                               int proxyIndex = 0);
    static Routine PostRequestJson(std::string url, std::string json, TextCallback callback, int retryTimes,
                                   TextCallback errorcall, int TimeOut = DefaultTimeOut,
                                   RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr,
                                   int proxyIndex = 0);
    static Routine GetRequestTexture(std::string url, TextureCallback callback, int retryTimes, TextCallback errorcall,
                                     int TimeOut = DefaultTimeOut, RequestHook getResponseHeader = nullptr,
                                     RequestHook setRequestHeader = nullptr, int proxyIndex = 0);
    static Routine GetRequestAssetBundle(std::string url, BundleCallback callback, int retryTimes,
                                         TextCallback errorcall, int TimeOut = DefaultTimeOut,
                                         RequestHook getResponseHeader = nullptr,
                                         RequestHook setRequestHeader = nullptr, int proxyIndex = 0);
    static Routine GetRequestAudioClip(std::string url, engine::AudioType audioType, AudioClipCallback callback,
                                       int retryTimes, TextCallback errorcall, int TimeOut = DefaultTimeOut,
                                       RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr,
                                       int proxyIndex = 0);
    static Routine RequestMethod(std::string url, std::string method, Action callback, int retryTimes,
                                 TextCallback errorcall, int TimeOut = DefaultTimeOut,
                                 RequestHook getResponseHeader = nullptr, RequestHook setRequestHeader = nullptr,
                                 int proxyIndex = 0);

    /// Success is a status from 200 to 399 whose transfer did not fail.
    static bool isError(const engine::WebRequest& request);
    static bool IsOctetStreamType(const engine::WebRequest& request);
    /// The size of the whole file, also in the answer to a range; 0 when it is not given.
    static std::int64_t getContentLengthFromResponseHeader(const engine::WebRequest& request);
    /// Deletes the progress file (empty for none) and moves the temporary file over the destination.
    /// False, after a log line and with the destination as it was, when the download is not in place.
    [[nodiscard]] static bool handleDownloadEnd(const std::string& destPath, const std::string& cfgPath,
                                                const std::string& tempPath);
};

}  // namespace qz
