/*
 * Turns libcurl's callback-driven transfer into blocking reads. WaitUntil drives the exchange:
 * each Advance lets the library move data, its callbacks fill the head and the body buffer, and
 * the loop ends once what the caller needs is there. An exchange borrows the thread's idle pool
 * and puts it back at its end, which lets the next stream reuse the connection.
 */
#include "engine/net/HttpStream.h"

#include <condition_variable>
#include <mutex>

#include "engine/net/Curl.h"
#include "runtime/Clock.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

// Bounds each wait, so that a silent connection is still checked for cancellation and time-out.
constexpr int kPollMilliseconds = 20;
constexpr long kReceiveBufferSize = 128 << 10;

/// Held around every call into the network library. Nobody joins the threads that use streams, so the end of the
/// process, which tears the library down, waits for the calls under way and holds all later ones back for good.
class LibraryGate {
public:
    static LibraryGate& Get() {
        static Immortal<LibraryGate> gate;
        // Exit handlers run in reverse order, so the library must have registered its own before this one.
        [[maybe_unused]] static const int registered = (CurlHandle(), std::atexit([] { gate->Close(); }));
        return *gate;
    }

    // The gate only counts its users, so several threads can be inside together. After Close the
    // wait never ends.
    void lock() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !isClosed_; });
        ++users_;
    }

    void unlock() {
        const std::scoped_lock lock(mutex_);
        if (--users_ == 0 && isClosed_) changed_.notify_all();
    }

private:
    void Close() {
        std::unique_lock lock(mutex_);
        isClosed_ = true;
        changed_.wait(lock, [this] { return users_ == 0; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int users_ = 0;
    bool isClosed_ = false;
};

struct ClosePool {
    void operator()(CURLM* pool) const {
        const std::scoped_lock use(LibraryGate::Get());
        curl_multi_cleanup(pool);
    }
};

using ConnectionPool = std::unique_ptr<CURLM, ClosePool>;

/// What the thread's last stream has left open.
thread_local ConnectionPool idlePool;

}  // namespace

/// The transfer behind a stream. It moves only inside Advance, so little is ever read ahead.
class HttpStream::Exchange {
public:
    explicit Exchange(const Request& request) : pool_(std::move(idlePool)) {
        const std::scoped_lock use(LibraryGate::Get());
        if (!pool_) pool_.reset(curl_multi_init());
        CurlHandle& curl = curl_.emplace();
        curl.SetHttpRequest(request.url, request.method, request.headers);
        curl.Set(CURLOPT_FOLLOWLOCATION, 0L);
        curl.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl.Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        curl.Set(CURLOPT_HEADERDATA, this);
        curl.Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::AddHeadLine>);
        curl.Set(CURLOPT_WRITEDATA, this);
        curl.Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::AddBody>);
        curl_multi_add_handle(pool_.get(), curl.Get());
    }

    ~Exchange() {
        {
            const std::scoped_lock use(LibraryGate::Get());
            curl_multi_remove_handle(pool_.get(), curl_->Get());
            curl_.reset();
        }
        // Outside the gate, because the assignment destroys a pool that another stream may have
        // left here, and ClosePool takes the gate itself. If one thread entered twice, it and
        // Close could wait for each other.
        idlePool = std::move(pool_);
    }

    const ResponseHead& Head() const { return head_; }
    bool HasHead() const { return hasHead_; }
    bool HasBody() const { return taken_ < body_.size(); }
    bool HasSucceeded() const { return result_ == CURLE_OK; }

    /// Waits briefly for the connection and handles what it has. Throws once the transfer is over.
    void Advance() {
        const std::scoped_lock use(LibraryGate::Get());
        // A successful end can only disappoint a caller that waits for the head, since Read is
        // content with success.
        if (result_) throw IOException(curl_->ErrorText(HasSucceeded() ? CURLE_GOT_NOTHING : *result_));
        int count = 0;
        CURLMcode code = curl_multi_poll(pool_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        if (code == CURLM_OK) code = curl_multi_perform(pool_.get(), &count);
        if (code != CURLM_OK) throw IOException(curl_multi_strerror(code));
        if (const CURLMsg* done = curl_multi_info_read(pool_.get(), &count)) result_ = done->data.result;
    }

    std::size_t TakeBody(std::span<std::uint8_t> buffer) {
        // With 10 bytes at hand and room for 4, three calls return 4, 4 and 2, and the last one
        // empties the store.
        const std::size_t count = body_.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), taken_);
        taken_ += count;
        if (!HasBody()) {
            body_.clear();
            taken_ = 0;
        }
        return count;
    }

private:
    template <void (Exchange::*Add)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        (static_cast<Exchange*>(self)->*Add)({data, size});
        return size;
    }

    void AddHeadLine(std::string_view line) {
        // Trailers after the body come through the same callback.
        if (hasHead_) return;
        head_.AddLine(line);
        // A redirect is not followed here, so its head is final too. The result of AddLine does
        // not serve, as it is false for a redirect.
        hasHead_ = IsBlank(line) && head_.status >= 200;
    }

    void AddBody(std::string_view data) { body_ += data; }

    ConnectionPool pool_;
    std::optional<CurlHandle> curl_;
    ResponseHead head_;
    bool hasHead_ = false;
    std::string body_;
    std::size_t taken_ = 0;
    std::optional<CURLcode> result_;
};

// What is already at hand is returned without a look at the network. The deadline is checked after
// Advance, so even a timeout of 0 gets one try, and what that try brings counts although it is
// late.
void HttpStream::WaitUntil(double timeout, auto isReady) {
    const double deadline = Clock::Seconds() + timeout;
    while (!isReady()) {
        if (request_.isCancelled && request_.isCancelled()) throw IOException("The request was cancelled");
        exchange_->Advance();
        if (!isReady() && Clock::Seconds() >= deadline) throw IOException("The operation has timed out");
    }
}

// The exchange is built from the member, since the parameter has been moved from by then.
HttpStream::HttpStream(Request request)
    : request_(std::move(request)), exchange_(std::make_unique<Exchange>(request_)) {
    WaitUntil(request_.responseTimeout, [this] { return exchange_->HasHead(); });
}

HttpStream::~HttpStream() = default;

const ResponseHead& HttpStream::Head() const {
    return exchange_->Head();
}

// Bytes that came before a failure are still returned; the next Read that finds none meets the
// error in Advance.
std::size_t HttpStream::Read(std::span<std::uint8_t> buffer) {
    WaitUntil(request_.readTimeout, [this] { return exchange_->HasBody() || exchange_->HasSucceeded(); });
    return exchange_->TakeBody(buffer);
}

}  // namespace qz::engine
