#pragma once

#include "engine/net/DownloadHandler.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/Network.h"
#include "engine/net/WebForm.h"
#include "runtime/Routine.h"

namespace qz::engine {

class Transfer;

enum class RequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
QZ_ENUM(RequestResult, "Engine.RequestResult", InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// Says which roots a request trusts. The chain, the host name and the dates are always checked.
class CertificateHandler : public Object {
    QZ_TYPE(CertificateHandler, Object, "Engine.CertificateHandler")

public:
    /// A PEM file of roots beside the platform's; empty for none.
    virtual std::string TrustFile() const { return Network::TrustFile(); }
};

/// One HTTP or HTTPS request that never blocks the frame; "file://" URLs and absolute paths load with status 200.
/// Main thread only. What has arrived is handed over at the start of each frame, never inside Send.
class WebRequest : public Object, public Awaitable {
    QZ_TYPE(WebRequest, Object, "Engine.WebRequest")

public:
    explicit WebRequest(std::string url, std::string method = "GET",
                        std::shared_ptr<DownloadHandler> downloadHandler = nullptr);
    ~WebRequest() override;

    /// Requests that keep the response in a buffer.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, const std::string& contentType);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    std::string url;
    std::string method;
    Bytes uploadData;
    /// Without one the body is dropped.
    std::shared_ptr<DownloadHandler> downloadHandler;
    std::shared_ptr<CertificateHandler> certificateHandler;
    /// Seconds for the whole request; 0 or less is no limit.
    int timeout = 0;
    /// Whether the server is asked for its consent before the upload is sent.
    bool useHttpContinue = false;
    bool disposeDownloadHandlerOnDispose = true;

    void SetRequestHeader(const std::string& name, const std::string& value) { requestHeaders_.Set(name, value); }
    std::optional<std::string> GetRequestHeader(std::string_view name) const { return requestHeaders_.Find(name); }

    /// Once only. The request stays alive until it is done, and a routine may yield the result to wait for that.
    std::shared_ptr<Awaitable> Send();
    /// Ends a request that is not done as a connection error. Its handler is called no more.
    void Abort();
    /// Aborts, and lets go of the upload and the handlers. Status, headers and error stay readable.
    void Dispose();

    bool IsDone() const { return result_ != RequestResult::InProgress; }
    bool KeepWaiting() override { return !IsDone(); }
    /// A status of 400 or more is a protocol error, and a failure of the handler a data processing error.
    RequestResult Result() const { return result_; }
    /// Empty unless it failed.
    const std::string& Error() const { return error_; }
    /// 0 while there is no response.
    int ResponseCode() const { return response_.status; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const { return response_.headers.Find(name); }
    const HttpHeaders& ResponseHeaders() const { return response_.headers; }
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    float DownloadProgress() const;

private:
    static void PumpAll();
    std::unique_ptr<Transfer> StartTransfer() const;
    void Pump();
    void DeliverHead();
    void DeliverBody(ByteView body);
    void CallHandler(const Delegate<void(DownloadHandler&)>& call);
    void Finish(RequestResult result, std::string error = {});

    HttpHeaders requestHeaders_;
    std::unique_ptr<Transfer> transfer_;
    std::optional<double> sendTime_;
    ResponseHead response_;
    std::uint64_t contentLength_ = 0;
    std::uint64_t downloadedBytes_ = 0;
    RequestResult result_ = RequestResult::InProgress;
    std::string error_;
};

}  // namespace qz::engine
