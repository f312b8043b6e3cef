/*
 * Carries sent requests forward in the Completions phase of the frame loop. Send starts a transfer
 * and puts the request on a shared list, which keeps it alive until it is done. Pump then takes
 * what has arrived, passes the head and the body to the download handler and settles the result.
 * Finish is where a request ends, and the first result stands, so a later call changes nothing.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/Transfer.h"
#include "engine/net/Url.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Clock.h"
#include "runtime/Immortal.h"
#include "runtime/text/Parse.h"

namespace qz::engine {
namespace {

constexpr int kFirstErrorStatus = 400;

using RequestList = std::vector<std::shared_ptr<WebRequest>>;

RequestList& Sent() {
    static Immortal<RequestList> requests;
    return *requests;
}

void AbortAll() {
    for (const auto& request : std::exchange(Sent(), {})) request->Abort();
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method, std::shared_ptr<DownloadHandler> downloadHandler)
    : url(std::move(url)), method(std::move(method)), downloadHandler(std::move(downloadHandler)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return New<WebRequest>(std::move(url), "GET", New<DownloadHandlerBuffer>());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, const std::string& contentType) {
    auto request = New<WebRequest>(std::move(url), "POST", New<DownloadHandlerBuffer>());
    request->uploadData = std::move(body);
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), ToBytes(form.Encoded()), WebForm::kContentType);
}

std::shared_ptr<Awaitable> WebRequest::Send() {
    if (sendTime_) throw InvalidOperationException("A web request can be sent only once");
    if (!IsHttpToken(method)) throw ArgumentException("\"" + method + "\" is not an HTTP verb");
    // Set after the checks, so a wrong verb leaves the request unsent, but before the look at
    // IsDone, so a request that was aborted beforehand counts as sent too.
    sendTime_ = Clock::Seconds();
    if (IsDone()) return Shared(this);

    if (static bool isPumping = false; !std::exchange(isPumping, true)) {
        FrameLoop::On(Phase::Completions) += PumpAll;
        FrameLoop::On(Phase::Shutdown) += AbortAll;
    }
    transfer_ = StartTransfer();
    return Sent().emplace_back(Shared(this));
}

void WebRequest::Abort() {
    Finish(RequestResult::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    // Ends the request first, so that the handler gets no more data once it is disposed.
    Abort();
    uploadData = Bytes();
    certificateHandler.reset();
    const auto handler = std::exchange(downloadHandler, nullptr);
    if (handler && disposeDownloadHandlerOnDispose) handler->Dispose();
}

float WebRequest::DownloadProgress() const {
    if (result_ == RequestResult::Success) return 1;
    if (const auto own = downloadHandler ? downloadHandler->GetProgress() : std::nullopt) return *own;
    // 50 of 200 bytes give 0.25. A length of 0 also stands for an unknown one and must not be
    // divided by.
    return contentLength_ == 0 ? 0 : static_cast<float>(downloadedBytes_) / static_cast<float>(contentLength_);
}

void WebRequest::PumpAll() {
    if (Sent().empty()) return;
    // Goes over a copy, because a handler may send another request and so change the list; that
    // one is pumped from the next round on.
    for (const auto& request : RequestList(Sent())) request->Pump();
    std::erase_if(Sent(), std::mem_fn(&WebRequest::IsDone));
}

std::unique_ptr<Transfer> WebRequest::StartTransfer() const {
    if (const auto path = LocalPathOf(url)) return Transfer::FromFile(*path, method == "HEAD");
    // The defaults go into a copy, so the request's own headers stay as they were set.
    HttpHeaders headers = requestHeaders_;
    if (!uploadData.empty()) {
        if (!headers.Find("Content-Type")) headers.Set("Content-Type", "application/octet-stream");
        if (useHttpContinue) headers.Set("Expect", "100-continue");
    }
    return Transfer::OverHttp(url, method, headers, uploadData,
                              certificateHandler ? certificateHandler->TrustFile() : Network::TrustFile());
}

void WebRequest::Pump() {
    if (IsDone()) return;
    Transfer::Arrivals arrivals = transfer_->Take();
    if (arrivals.head) {
        response_ = std::move(*arrivals.head);
        DeliverHead();
    }
    // What came before a failure is delivered before the failure is reported.
    DeliverBody(arrivals.body);
    if (!arrivals.error.empty()) {
        Finish(RequestResult::ConnectionError, arrivals.error);
    } else if (arrivals.isOver) {
        // The page of an error status is not completed as content. Finish is given Success even
        // for a 404 and turns it into ProtocolError; if the handler has thrown, that error stands.
        if (response_.status < kFirstErrorStatus) CallHandler(std::mem_fn(&DownloadHandler::CompleteContent));
        Finish(RequestResult::Success);
    } else if (timeout > 0 && Clock::Seconds() - *sendTime_ >= timeout) {
        // Reached only when this round brought neither an error nor the end, so a late but
        // complete response still counts.
        Finish(RequestResult::ConnectionError, "Request timeout");
    }
}

void WebRequest::DeliverHead() {
    // A missing or malformed length counts as 0.
    contentLength_ = TryParse<std::uint64_t>(GetResponseHeader("Content-Length").value_or("")).value_or(0);
    CallHandler([&](DownloadHandler& handler) { handler.ReceiveResponse(*this); });
    CallHandler([&](DownloadHandler& handler) { handler.ReceiveContentLengthHeader(contentLength_); });
}

void WebRequest::DeliverBody(ByteView body) {
    while (!body.empty() && !IsDone()) {
        // With a piece size of 4, a body of 10 bytes goes out as 4, 4 and 2. Without a handler the
        // bytes are only counted.
        const ByteView piece = downloadHandler ? body.first(std::min(body.size(), downloadHandler->PieceSize())) : body;
        body = body.subspan(piece.size());
        downloadedBytes_ += piece.size();
        CallHandler([&](DownloadHandler& handler) {
            if (!handler.ReceiveData(piece)) Finish(RequestResult::DataProcessingError, "Failed to receive data");
        });
    }
}

void WebRequest::CallHandler(const Delegate<void(DownloadHandler&)>& call) {
    // Holds the handler through the call, during which Dispose may drop the member.
    const auto handler = downloadHandler;
    if (!handler || IsDone()) return;
    try {
        call(*handler);
    } catch (const std::exception& error) {
        Finish(RequestResult::DataProcessingError, error.what());
    }
}

void WebRequest::Finish(RequestResult result, std::string error) {
    if (IsDone()) return;
    transfer_.reset();
    // A handler that cannot use an error page must not hide the status that explains it.
    const bool isRefused = response_.status >= kFirstErrorStatus && result != RequestResult::ConnectionError;
    // A 500 whose page the handler rejects thus ends as ProtocolError with the status line, while
    // a lost connection keeps its own message.
    result_ = isRefused ? RequestResult::ProtocolError : result;
    error_ = isRefused ? response_.statusLine : std::move(error);
}

}  // namespace qz::engine
