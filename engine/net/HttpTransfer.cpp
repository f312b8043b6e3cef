/*
 * Runs web requests on one thread, which serves them all through a single libcurl multi handle.
 * Start queues a job and wakes the thread; the thread admits the job, fills its tray from the
 * callbacks and marks it over at the end, while the main thread empties the tray through Take.
 * Once queued, a job's curl handle belongs to the network thread: the other side only takes from
 * the tray, sets isAbandoned and wakes the thread.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/net/Curl.h"
#include "engine/net/Transfer.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

/// One request on the network thread, and the tray from which the main thread takes what has arrived.
class Job {
public:
    explicit Job(const std::string& trustFile) : curl(trustFile) {
        curl.Set(CURLOPT_BUFFERSIZE, 256L * 1024);
        curl.Set(CURLOPT_PRIVATE, this);
        curl.Set(CURLOPT_HEADERDATA, this);
        curl.Set(
            CURLOPT_HEADERFUNCTION, +[](char* line, std::size_t, std::size_t size, Job* job) {
                if (job->head_.AddLine({line, size})) job->PublishHead();
                return size;
            });
        curl.Set(CURLOPT_WRITEDATA, this);
        curl.Set(
            CURLOPT_WRITEFUNCTION, +[](std::uint8_t* bytes, std::size_t, std::size_t size, Job* job) {
                return job->Store({bytes, size}) ? size : CURL_WRITEFUNC_PAUSE;
            });
    }

    /// The one call of the main thread.
    Transfer::Arrivals Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(tray_, {});
    }

    /// Goes on after a pause; Store pauses again if the tray is still full.
    CURLcode Resume() {
        // The flag is cleared before the call, since curl_easy_pause may deliver the held data at
        // once, and Store then sets it again.
        return std::exchange(isPaused_, false) ? curl_easy_pause(curl.Get(), CURLPAUSE_CONT) : CURLE_OK;
    }

    void Finish(CURLcode result) {
        // Publishes a head that AddLine did not report as final, such as that of a redirect that
        // was not followed. PublishHead locks the mutex itself, so it has to run before the lock
        // below.
        PublishHead();
        const std::scoped_lock lock(mutex_);
        tray_.isOver = true;
        if (result != CURLE_OK) tray_.error = curl.ErrorText(result);
    }

    CurlHandle curl;
    std::atomic<bool> isAbandoned = false;

private:
    void PublishHead() {
        if (head_.status == 0 || std::exchange(isHeadPublished_, true)) return;
        const std::scoped_lock lock(mutex_);
        tray_.head = head_;
    }

    bool Store(ByteView bytes) {
        PublishHead();
        const std::scoped_lock lock(mutex_);
        // The limit is checked before the insertion, so a tray just below it still takes a whole
        // chunk. A refused chunk is not lost: the library keeps it and delivers it again after the
        // pause.
        isPaused_ = tray_.body.size() >= Transfer::kReadAhead;
        if (!isPaused_) tray_.body.insert(tray_.body.end(), bytes.begin(), bytes.end());
        return !isPaused_;
    }

    ResponseHead head_;
    bool isHeadPublished_ = false;
    bool isPaused_ = false;
    std::mutex mutex_;
    Transfer::Arrivals tray_;
};

/// Drives every job, so that data flows between frames too. It lasts from the first request to the shutdown.
class NetworkThread {
public:
    static void Start(std::shared_ptr<Job> job) {
        if (!Current()) {
            Current() = std::make_unique<NetworkThread>();
            FrameLoop::On(Phase::Shutdown) += [] { Current().reset(); };
        }
        const std::scoped_lock lock(Current()->mutex_);
        Current()->added_.push_back(std::move(job));
        Wake();
    }

    static void Wake() {
        if (Current()) curl_multi_wakeup(Current()->multi_);
    }

    ~NetworkThread() {
        isStopping_ = true;
        curl_multi_wakeup(multi_);
        // Only after the join may this thread touch running_. The easy handles then have to leave
        // before the multi handle is cleaned up.
        thread_.join();
        while (!running_.empty()) Remove(*running_.back());
        curl_multi_cleanup(multi_);
    }

private:
    static constexpr int kLongestSleepMilliseconds = 60'000;

    static std::unique_ptr<NetworkThread>& Current() {
        static Immortal<std::unique_ptr<NetworkThread>> current;
        return *current;
    }

    void Run() {
        while (!isStopping_) {
            AdmitAdded();
            // Goes over a copy, because Attend can remove a job from running_.
            for (const auto& job : std::vector(running_)) Attend(*job);
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            FinishEnded();
            // A wake-up that comes before this call is not lost: it makes the poll return at once.
            curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    void AdmitAdded() {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(Network::MaxHostConnections()));
        const std::scoped_lock lock(mutex_);
        for (const auto& job : std::exchange(added_, {})) {
            running_.push_back(job);
            if (curl_multi_add_handle(multi_, job->curl.Get()) != CURLM_OK) End(*job, CURLE_FAILED_INIT);
        }
    }

    void Attend(Job& job) {
        if (job.isAbandoned) return Remove(job);
        if (const CURLcode result = job.Resume(); result != CURLE_OK) End(job, result);
    }

    void FinishEnded() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            Job* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            // The message does not outlive the removal of its handle, so its result is passed by
            // value.
            End(*job, message->data.result);
        }
    }

    void End(Job& job, CURLcode result) {
        job.Finish(result);
        Remove(job);
    }

    // Can release the last reference to the job, so callers must not use it afterwards. The search
    // compares addresses only.
    void Remove(Job& job) {
        curl_multi_remove_handle(multi_, job.curl.Get());
        std::erase_if(running_, [removed = &job](const auto& other) { return other.get() == removed; });
    }

    CURLM* multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> added_;
    std::vector<std::shared_ptr<Job>> running_;
    std::atomic<bool> isStopping_ = false;
    // Declared last, so that the other members exist when Run starts.
    std::thread thread_{&NetworkThread::Run, this};
};

class HttpTransfer final : public Transfer {
public:
    explicit HttpTransfer(std::shared_ptr<Job> job) : job_(std::move(job)) { NetworkThread::Start(job_); }

    ~HttpTransfer() override {
        // Set before the wake-up, so that the pass it causes sees the flag. The job itself lives
        // on until the network thread removes it.
        job_->isAbandoned = true;
        NetworkThread::Wake();
    }

    Arrivals Take() override {
        Arrivals arrivals = job_->Take();
        // Store pauses only on a full tray, so this is the one case in which a job may be waiting
        // to go on. Without the wake-up the thread could sleep for up to a minute.
        if (arrivals.body.size() >= kReadAhead) NetworkThread::Wake();
        return arrivals;
    }

private:
    std::shared_ptr<Job> job_;
};

}  // namespace

std::unique_ptr<Transfer> Transfer::OverHttp(const std::string& url, const std::string& method,
                                             const HttpHeaders& headers, ByteView body, const std::string& trustFile) {
    auto job = std::make_shared<Job>(trustFile);
    job->curl.SetHttpRequest(url, method, headers, body);
    return std::make_unique<HttpTransfer>(std::move(job));
}

}  // namespace qz::engine
