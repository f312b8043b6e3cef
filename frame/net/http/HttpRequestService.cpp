/*
 * Runs HTTP requests as coroutines that try again, on the next host if the URL is proxyable, when
 * an attempt fails. The starting functions hand a routine to StartOn; the routine functions turn
 * their arguments into a builder and a delivery step, with which Run loops over Attempt. A request
 * object serves a single attempt, so the builder and the setRequestHeader hook set everything up
 * anew each time. The file, fragment and length requests are plain RequestMethod calls whose real
 * work sits in hooks wrapped around those of the caller.
 */
#include "frame/net/http/HttpRequestService.h"

#include "engine/net/AssetHandlers.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/util/QZCallback.h"
#include "frame/net/download/FlagmentHandlerScriptFile.h"
#include "frame/net/download/MultiRequestDownload.h"
#include "frame/net/http/ContentRange.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "frame/net/http/ResumingFileHandler.h"
#include "runtime/ScopeExit.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using engine::WebRequest;
using Request = std::shared_ptr<WebRequest>;
using TextCallback = HttpRequestService::TextCallback;
using RequestHook = HttpRequestService::RequestHook;
using RequestBuilder = Delegate<Request(const std::string& url)>;

/// What the requests of every kind share.
struct Options {
    // Attempts still allowed after the current one; Run counts it down.
    int retryTimes;
    TextCallback errorcall;
    // As the caller gave it; InitDefaultHeader applies the bounds.
    int timeOut;
    RequestHook getResponseHeader;
    RequestHook setRequestHeader;
    // Position in the proxy host list for the current attempt; Run counts it up, and GetProxyUrl
    // wraps it around.
    int proxyIndex;
};

// Runs a hook or callback if there is one, and lets errorcall hear of an exception from it. Pass
// nullptr as errorcall when the callback is the errorcall itself, so that its own failure is not
// reported back to it.
template <class Param>
void CallIfGiven(const Delegate<void(Param)>& callback, const auto& argument, const TextCallback& errorcall) {
    if (callback) QZCallback::CallActionWithTryCatch(callback, argument, errorcall);
}

void InitDefaultHeader(WebRequest& request, int timeOut) {
    // With the default bounds, 5 becomes 20, 30 stays and 5000 becomes 3600. The bounds are
    // writable, and min comes last so that the result stays defined even if the lower one is set
    // above the upper one, which std::clamp does not allow.
    request.timeout = std::min(std::max(timeOut, HttpRequestService::MinTimeOut), HttpRequestService::MaxTimeOut);
    request.certificateHandler = New<DefaultCertificateHandler>();
    request.disposeDownloadHandlerOnDispose = true;
    request.useHttpContinue = false;
}

bool IsNetworkReachable() {
    return engine::Device::Get().reachability != engine::Reachability::NotReachable;
}

// Takes the attempts that are left before Run counts down. With 4 retries the pauses while online
// are 0.05, 0.05, 0.1 and 0.2 seconds, so they grow towards the last attempt.
Routine WaitForRetryDelay(int retryTimes) {
    if (IsNetworkReachable()) {
        co_yield WaitForSeconds(retryTimes == 2 ? 0.1f : retryTimes == 1 ? 0.2f : 0.05f);
        co_return;
    }
    // Offline, the pause is half a second, and a full second if the network is still away after
    // that. The next attempt is then made in either case, so being offline uses up retries too.
    co_yield WaitForSeconds(0.5f);
    if (!IsNetworkReachable()) co_yield WaitForSeconds(0.5f);
}

// Sends one request and returns when it is done, whether it went well or not; Run does the
// judging. Request and options come by value because the coroutine outlives the call that creates
// it.
Routine Attempt(Request request, Options options) {
    const int firstFrame = engine::Time::FrameCount();
    InitDefaultHeader(*request, options.timeOut);
    // Comes after the defaults, so a hook can override them, and before Send, so it can still add
    // headers or install a download handler.
    CallIfGiven(options.setRequestHeader, request, options.errorcall);
    co_yield request->Send();
    // Also runs for a failed attempt, so a hook must check the status itself before it relies on
    // the answer.
    CallIfGiven(options.getResponseHeader, request, options.errorcall);
    // A request that is done within its first frame is held until the end of that frame, so its
    // result is not delivered in the middle of the frame that started it.
    if (engine::Time::FrameCount() == firstFrame) co_yield WaitForEndOfFrame();
}

/// Makes attempts until one succeeds, whose request then goes to `deliver`, or until none is left.
Routine Run(std::string url, RequestBuilder build, Delegate<void(const WebRequest&)> deliver, Options options) {
    // The step runs only after a failure. With 2 retries, a start index of 0 and two hosts, the
    // attempts go to hosts 0, 1 and 0 again.
    for (;; --options.retryTimes, ++options.proxyIndex) {
        // Rewrites the URL of the previous attempt, whose domain may already be a proxy host. The
        // lists are read anew each time, so a change to them takes effect with the next attempt.
        if (HttpProxyConfig::isProxyable(url)) url = HttpProxyConfig::GetProxyUrl(url, options.proxyIndex);
        const Request request = build(url);
        // Runs however the iteration ends, also when the coroutine is destroyed while it waits. It
        // is declared after the request, whose pointer it captures by reference and which
        // therefore has to outlive it.
        const ScopeExit release([&] { request->Dispose(); });
        co_yield Attempt(request, options);
        // Delivers before the request is disposed, since the delivery step still reads from its
        // download handler.
        if (!HttpRequestService::isError(*request)) co_return deliver(*request);
        // Only the error of the last attempt gets here; earlier ones pass without a call. A retry
        // count of 0 or less means a single attempt.
        if (options.retryTimes <= 0) co_return CallIfGiven(options.errorcall, request->Error(), nullptr);
        // The failed request is still in scope here and is disposed only after the pause.
        co_yield WaitForRetryDelay(options.retryTimes);
    }
}

/// The same for a kind whose result `read` takes from the download handler.
template <class Result>
Routine Fetch(std::string url, RequestBuilder build, auto read, Delegate<void(const Result&)> callback,
              const Options& options) {
    // Captures copies, because it runs long after Fetch has returned. Without a download handler
    // the callback still gets its call, with an empty result or a null pointer.
    const auto deliver = [=, errorcall = options.errorcall](const WebRequest& request) {
        CallIfGiven(callback, request.downloadHandler ? read(*request.downloadHandler) : Result(), errorcall);
    };
    // Fetch is no coroutine itself: it passes on the routine of Run, which takes its parameters by
    // value and so keeps its own copy of the options.
    return Run(std::move(url), std::move(build), deliver, options);
}

std::string ReadText(const engine::DownloadHandler& handler) {
    return handler.Text();
}

// Copies the data, so that the result does not depend on the handler, which belongs to the
// request.
Bytes ReadBytes(const engine::DownloadHandler& handler) {
    return {handler.Data().begin(), handler.Data().end()};
}

// Serves as a builder for handlers that need no arguments. Each call makes a new handler, so
// nothing received by a failed attempt is carried into the next one.
template <class Handler>
Request GetWith(const std::string& url) {
    return New<WebRequest>(url, "GET", New<Handler>());
}

// Handler must be the type that the builder installed. If a hook has put another one in its place,
// the cast fails and the callback receives null instead of an asset.
template <class Handler>
auto ReadContent(const engine::DownloadHandler& handler) {
    const auto* own = dynamic_cast<const Handler*>(&handler);
    return own ? own->Content() : nullptr;
}

// The host decides how long the request lives, so a request that must survive its caller should
// come without a behaviour and run on the system manager.
void StartOn(const Ref<engine::Script>& behaviour, Routine routine) {
    const Ref<engine::Script> host = behaviour ? behaviour : Ref<engine::Script>(SystemManager::getInstance());
    host->StartCoroutine(std::move(routine));
}

// Keeps a body of the wrong type, such as an HTML page sent with status 200, from staying in the
// temporary file, where it would pass for file data.
void DiscardUnlessOctetStream(const WebRequest& request, const std::string& tempPath) {
    if (HttpRequestService::IsOctetStreamType(request)) return;
    Log::Warn(Format("[HttpRequestService] HttpGetRequestFile Error responseCode:{0} Content-Type:{1} Delete:{2}",
                     request.ResponseCode(), request.GetResponseHeader("Content-Type"), tempPath));
    RemoveFile(tempPath);
}

/// `failure` heads the line that is logged when the operation fails.
bool TryFileOperation(std::string_view failure, const std::string& path, auto&& operation) try {
    // Only an IOException becomes false; other exceptions go on to the caller.
    operation();
    return true;
} catch (const IOException& error) {
    Log::Error(std::string(failure) + path + " at:" + ExceptionText(error));
    return false;
}

}  // namespace

// Like the other starting functions, it leaves proxyIndex at 0, so a proxyable request tries the
// preferred host first. A caller that wants another first host uses the routine and hosts it
// itself.
void HttpRequestService::HttpGetRequest(std::string url, TextCallback callback, int retryTimes, TextCallback errorcall,
                                        const Ref<engine::Script>& behaviour, int TimeOut,
                                        RequestHook getResponseHeader, RequestHook setRequestHeader) {
    StartOn(behaviour,
            GetRequest(std::move(url), callback, retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader));
}

void HttpRequestService::HttpGetRequestBytes(std::string url, BytesCallback callback, int retryTimes,
                                             TextCallback errorcall, const Ref<engine::Script>& behaviour, int TimeOut,
                                             RequestHook getResponseHeader, RequestHook setRequestHeader) {
    StartOn(behaviour, GetRequestBytes(std::move(url), callback, retryTimes, errorcall, TimeOut, getResponseHeader,
                                       setRequestHeader));
}

void HttpRequestService::HttpPostRequest(std::string url, engine::WebForm form, TextCallback callback, int retryTimes,
                                         TextCallback errorcall, const Ref<engine::Script>& behaviour, int TimeOut,
                                         RequestHook getResponseHeader, RequestHook setRequestHeader) {
    // The form is moved into the routine, so the caller's object is not needed once this returns.
    StartOn(behaviour, PostRequest(std::move(url), std::move(form), callback, retryTimes, errorcall, TimeOut,
                                   getResponseHeader, setRequestHeader));
}

void HttpRequestService::HttpPostRequestJson(std::string url, std::string json, TextCallback callback, int retryTimes,
                                             TextCallback errorcall, const Ref<engine::Script>& behaviour, int TimeOut,
                                             RequestHook getResponseHeader, RequestHook setRequestHeader) {
    StartOn(behaviour, PostRequestJson(std::move(url), std::move(json), callback, retryTimes, errorcall, TimeOut,
                                       getResponseHeader, setRequestHeader));
}

void HttpRequestService::HttpGetRequestTexture(std::string url, TextureCallback callback, int retryTimes,
                                               TextCallback errorcall, const Ref<engine::Script>& behaviour,
                                               int TimeOut, RequestHook getResponseHeader,
                                               RequestHook setRequestHeader) {
    StartOn(behaviour, GetRequestTexture(std::move(url), callback, retryTimes, errorcall, TimeOut, getResponseHeader,
                                         setRequestHeader));
}

void HttpRequestService::HttpGetRequestAssetBundle(std::string url, BundleCallback callback, int retryTimes,
                                                   TextCallback errorcall, const Ref<engine::Script>& behaviour,
                                                   int TimeOut, RequestHook getResponseHeader,
                                                   RequestHook setRequestHeader) {
    StartOn(behaviour, GetRequestAssetBundle(std::move(url), callback, retryTimes, errorcall, TimeOut,
                                             getResponseHeader, setRequestHeader));
}

void HttpRequestService::HttpGetRequestAudioClip(std::string url, engine::AudioType audioType,
                                                 AudioClipCallback callback, int retryTimes, TextCallback errorcall,
                                                 const Ref<engine::Script>& behaviour, int TimeOut,
                                                 RequestHook getResponseHeader, RequestHook setRequestHeader) {
    StartOn(behaviour, GetRequestAudioClip(std::move(url), audioType, callback, retryTimes, errorcall, TimeOut,
                                           getResponseHeader, setRequestHeader));
}

// The callback gets no result. Whoever needs the body or the headers has to take them in the
// hooks, as the file and length requests below do.
void HttpRequestService::HttpRequestMethod(std::string url, std::string method, Action callback, int retryTimes,
                                           TextCallback errorcall, const Ref<engine::Script>& behaviour, int TimeOut,
                                           RequestHook getResponseHeader, RequestHook setRequestHeader) {
    StartOn(behaviour, RequestMethod(std::move(url), std::move(method), callback, retryTimes, errorcall, TimeOut,
                                     getResponseHeader, setRequestHeader));
}

void HttpRequestService::HttpGetRequestFile(std::string url, std::string savePath, Action callback, int retryTimes,
                                            TextCallback errorcall, const Ref<engine::Script>& behaviour, int TimeOut,
                                            RequestHook getResponseHeader, RequestHook setRequestHeader,
                                            bool IsSameNameDownload) {
    // "a.bin" is collected in "a.bin.ctmp" and gets its real name only when it is complete, unless
    // the caller asks for the same name.
    const std::string tempPath = IsSameNameDownload ? savePath : savePath + tempFile_dotName;
    // Runs before each attempt, since each has a new request that needs its own file handler. The
    // caller's hook comes last and so sees the finished setup.
    const auto prepare = [=](const Request& request) {
        ResumingFileHandler::AttachTo(*request, tempPath);
        // Called directly, because this whole lambda already runs under CallIfGiven in Attempt,
        // which reports an exception.
        if (setRequestHeader) setRequestHeader(request);
    };
    const auto inspect = [=](const Request& request) {
        // Guarded on its own, so that an exception from the caller's hook cannot skip the check of
        // the content type below.
        CallIfGiven(getResponseHeader, request, errorcall);
        DiscardUnlessOctetStream(*request, tempPath);
    };
    // Runs after a successful attempt. If the body was discarded for its type, the temporary file
    // is missing, the move fails, and the caller gets errorcall instead of callback. The download
    // is not tried again at this point, because Run has already finished its loop.
    const auto finish = [=] {
        if (handleDownloadEnd(savePath, {}, tempPath)) return QZCallback::Call(callback);
        CallIfGiven(errorcall, "Cannot move the download to " + savePath, nullptr);
    };
    HttpRequestMethod(std::move(url), "GET", finish, retryTimes, errorcall, behaviour, TimeOut, inspect, prepare);
}

void HttpRequestService::HttpGetRequestFileMultiCoroutine(std::string url, std::string savePath, std::int64_t totalSize,
                                                          Action callback, ProgressCallback progressCallback,
                                                          int retryTimes, TextCallback errorcall,
                                                          const Ref<engine::Script>& behaviour, int TimeOut,
                                                          RequestHook getResponseHeader, RequestHook setRequestHeader,
                                                          float freCallback, int MaxCoroutine,
                                                          bool IsSameNameDownload) {
    // The URL is copied here and not moved, because the request for the length still needs it
    // below.
    const MultiRequestDownload::Arguments arguments{
        url,     std::move(savePath), callback,         progressCallback, retryTimes,   errorcall,         behaviour,
        TimeOut, getResponseHeader,   setRequestHeader, freCallback,      MaxCoroutine, IsSameNameDownload};
    const auto start = [arguments](std::int64_t size) { New<MultiRequestDownload>(arguments, size)->Start(); };
    // With a known size the download starts within this call; otherwise it starts from the
    // callback of the length request.
    if (totalSize > 0) return start(totalSize);
    // Uses the default time-out, not the caller's, as this request transfers no file data. The
    // caller's hooks see this request as well as those of the download.
    HttpGetRequestContentLength(std::move(url), start, retryTimes, errorcall, behaviour, DefaultTimeOut,
                                getResponseHeader, setRequestHeader);
}

void HttpRequestService::HttpGetRequestRangFile(std::string url, std::string savePath,
                                                std::shared_ptr<DownFlagment> flagment, Action callback, int retryTimes,
                                                TextCallback errorcall, const Ref<engine::Script>& behaviour,
                                                int TimeOut, RequestHook getResponseHeader,
                                                RequestHook setRequestHeader) {
    // The fragment is shared and not copied, so each attempt reads its current progress.
    const auto prepare = [=](const Request& request) {
        request->downloadHandler = New<FlagmentHandlerScriptFile>(savePath, flagment, request);
        // Both ends of an HTTP range are inclusive: 100 to 199 asks for 100 bytes. If a failed
        // attempt stored the first 40 of them, the next one asks for 140 to 199. The offset must
        // therefore be read here, for each attempt, and not once outside the lambda.
        request->SetRequestHeader("Range", Format("bytes={0}-{1}", flagment->NextOffset(), flagment->mEndRange));
        if (setRequestHeader) setRequestHeader(request);
    };
    HttpRequestMethod(std::move(url), "GET", callback, retryTimes, errorcall, behaviour, TimeOut, getResponseHeader,
                      prepare);
}

void HttpRequestService::HttpGetRequestContentLength(std::string url, LengthCallback callback, int retryTimes,
                                                     TextCallback errorcall, const Ref<engine::Script>& behaviour,
                                                     int TimeOut, RequestHook getResponseHeader,
                                                     RequestHook setRequestHeader) {
    const auto prepare = [=](const Request& request) {
        // Asks for the range from the first byte to the end, which is the whole file. A server
        // that supports ranges can state the full size in Content-Range, as in "bytes 0-999/1000".
        request->SetRequestHeader("Range", "bytes=0-");
        if (setRequestHeader) setRequestHeader(request);
    };
    const auto inspect = [=](const Request& request) {
        CallIfGiven(getResponseHeader, request, errorcall);
        // The length is delivered from the hook, because the success callback of HttpRequestMethod
        // does not see the request. Failed attempts pass through here too, hence the check; as a
        // success ends the loop, the callback runs at most once.
        if (callback && !isError(*request)) callback(getContentLengthFromResponseHeader(*request));
    };
    // The success callback is null because the hook has already delivered the length;
    // RequestMethod skips a null one.
    HttpRequestMethod(std::move(url), "HEAD", nullptr, retryTimes, errorcall, behaviour, TimeOut, inspect, prepare);
}

// Creates the routine without starting it. The caller must host it or yield it from a routine of
// its own, and may choose the first host: with proxyIndex 1 a proxyable request begins at the
// second one.
Routine HttpRequestService::GetRequest(std::string url, TextCallback callback, int retryTimes, TextCallback errorcall,
                                       int TimeOut, RequestHook getResponseHeader, RequestHook setRequestHeader,
                                       int proxyIndex) {
    return Fetch(std::move(url), WebRequest::Get, ReadText, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::GetRequestBytes(std::string url, BytesCallback callback, int retryTimes,
                                            TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                            RequestHook setRequestHeader, int proxyIndex) {
    return Fetch(std::move(url), WebRequest::Get, ReadBytes, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::PostRequest(std::string url, engine::WebForm form, TextCallback callback, int retryTimes,
                                        TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                        RequestHook setRequestHeader, int proxyIndex) {
    // The form is kept in the builder and used again for each attempt, so it must not be moved
    // into the request.
    const auto build = [=](const std::string& target) { return WebRequest::Post(target, form); };
    return Fetch(std::move(url), build, ReadText, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::PostRequestJson(std::string url, std::string json, TextCallback callback, int retryTimes,
                                            TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                            RequestHook setRequestHeader, int proxyIndex) {
    // Converts the text anew for each attempt, so a retry sends the same body to the next host.
    const auto build = [=](const std::string& target) {
        return WebRequest::Post(target, ToBytes(json), "application/json");
    };
    return Fetch(std::move(url), build, ReadText, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::GetRequestTexture(std::string url, TextureCallback callback, int retryTimes,
                                              TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                              RequestHook setRequestHeader, int proxyIndex) {
    using Handler = engine::DownloadHandlerTexture;
    // Both templates must name the same handler, or ReadContent finds a foreign type and yields
    // null.
    return Fetch(std::move(url), GetWith<Handler>, ReadContent<Handler>, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::GetRequestAssetBundle(std::string url, BundleCallback callback, int retryTimes,
                                                  TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                                  RequestHook setRequestHeader, int proxyIndex) {
    using Handler = engine::DownloadHandlerAssetBundle;
    return Fetch(std::move(url), GetWith<Handler>, ReadContent<Handler>, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::GetRequestAudioClip(std::string url, engine::AudioType audioType,
                                                AudioClipCallback callback, int retryTimes, TextCallback errorcall,
                                                int TimeOut, RequestHook getResponseHeader,
                                                RequestHook setRequestHeader, int proxyIndex) {
    using Handler = engine::DownloadHandlerAudioClip;
    // GetWith cannot serve here, because this handler needs the audio type when it is created.
    const auto build = [=](const std::string& target) {
        return New<WebRequest>(target, "GET", New<Handler>(audioType));
    };
    return Fetch(std::move(url), build, ReadContent<Handler>, callback,
                 {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

Routine HttpRequestService::RequestMethod(std::string url, std::string method, Action callback, int retryTimes,
                                          TextCallback errorcall, int TimeOut, RequestHook getResponseHeader,
                                          RequestHook setRequestHeader, int proxyIndex) {
    // Installs no handlers, which leaves room for the setRequestHeader hook to add one before the
    // request is sent.
    const auto build = [=](const std::string& target) { return New<WebRequest>(target, method); };
    const auto deliver = [=](const WebRequest&) {
        // CallIfGiven takes callbacks with one argument, so this one without any has its own check
        // and call.
        if (callback) QZCallback::CallActionWithTryCatch(callback, errorcall);
    };
    return Run(std::move(url), build, deliver,
               {retryTimes, errorcall, TimeOut, getResponseHeader, setRequestHeader, proxyIndex});
}

// Judges the status first, so a 404, or a code of 0 for want of an answer, is an error without a
// log line. A request with a good status that is not done yet counts as no error.
bool HttpRequestService::isError(const WebRequest& request) {
    if (request.ResponseCode() < 200 || request.ResponseCode() > 399) return true;
    // A good status alone is not enough: a transfer that breaks off after a 200 is done without
    // Success, and is logged and reported as an error.
    if (!request.IsDone() || request.Result() == engine::RequestResult::Success) return false;
    Log::Error("[HttpRequestService] isError result:" + ToText(request.Result()));
    return true;
}

bool HttpRequestService::IsOctetStreamType(const WebRequest& request) {
    // The type is compared in lower case and as a part of the header, so
    // "Application/Octet-Stream; charset=x" passes. A missing header counts as a different type.
    // The upper bound 206 is the answer to a range request.
    return request.ResponseCode() >= 200 && request.ResponseCode() <= 206 &&
           Contains(ToLower(request.GetResponseHeader("Content-Type").value_or("")), "application/octet-stream");
}

std::int64_t HttpRequestService::getContentLengthFromResponseHeader(const WebRequest& request) {
    return ContentRange::FileSize(request.ResponseHeaders());
}

bool HttpRequestService::handleDownloadEnd(const std::string& destPath, const std::string& cfgPath,
                                           const std::string& tempPath) {
    // A progress file that cannot be deleted is only logged; the finished download is still moved
    // into place.
    if (FileExists(cfgPath))
        TryFileOperation("[HttpRequestService][ERROR] Delete:", cfgPath, [&] { RemoveFile(cfgPath); });
    return TryFileOperation("[HttpRequestService][ERROR] MoveTo:", destPath, [&] {
        // Opening the file makes a missing one fail here. When both paths are the same there is no
        // rename, and this is the only step that notices that the download is not there.
        File(tempPath, File::Mode::Read).Flush();
        // A rename puts the complete file in place in one step, so the data does not have to be
        // copied to the destination.
        if (tempPath != destPath) RenameFile(tempPath, destPath);
    });
}

}  // namespace qz
