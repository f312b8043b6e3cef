/*
 * Drives the heartbeat from a tick each second. A tick stops everything when the connection is
 * down, counts an overdue reply, and sends a request when the interval has passed. A reply sets
 * the server's clock and the round-trip figures. The send and receive times in the model act as
 * the state, with -1 for none.
 */
#include "frame/net/game/HeartbeatController.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/routine/VesselCoroutine.h"

namespace qz {
namespace {

constexpr float kTickSeconds = 1;
constexpr double kFirstRequestDelay = 2;
constexpr int kToleratedTimeouts = 2;
constexpr int kRoundTripsPerAverage = 10;

}  // namespace

void HeartbeatController::Register(const std::string& replyName, Delegate<void(double)> send,
                                   Delegate<double(const Value&)> receive) {
    send_ = std::move(send);
    receive_ = std::move(receive);
    // Without this, registering twice would leave two observers, and each reply would be handled
    // twice.
    EventCenter::instance().RemoveObserver(this);
    EventCenter::instance().listen(replyName, EventNotifyCallback(this, &HeartbeatController::OnHeartbeatMsg), this);
}

void HeartbeatController::Start() {
    Close();
    model_->StartTime = Now();
    // The first tick runs once the task is held, so that a close in it stops the task.
    task_ = VesselCoroutine::ProcessTimerTaskWithDelay(SystemManager::getInstance(), kTickSeconds,
                                                       {this, &HeartbeatController::UpdateHeartbeat}, -1, kTickSeconds);
    UpdateHeartbeat();
}

void HeartbeatController::Close() {
    if (!task_) return;
    try {
        // The handle is cleared before the stop, so a nested Close returns at once and an
        // exception leaves no old task behind.
        std::exchange(task_, nullptr)->Stop();
    } catch (const std::exception& error) {
        Log::Error(ExceptionText(error));
    }
    timeoutCount = 0;
    model_->LastSendHeartbeatTime = model_->LastReceiveHeartbeatTime = -1;
    model_->EndTime = Now();
}

void HeartbeatController::Dispose() {
    const auto self = Pin(this);
    Close();
    EventCenter::instance().RemoveObserver(this);
    QZController::Dispose();
}

void HeartbeatController::UpdateHeartbeat() {
    if (network_->GetNetworkStatus(NetworkType::Main) == NetworkStatus::None) return Close();
    const double now = Now();
    const bool isOverdue = IsAwaitingReply() && now - awaitingSince_ > model_->TimeOut;
    // One tick that is not overdue resets the count. Two overdue ticks in a row are tolerated, and
    // the third closes the connection.
    timeoutCount = isOverdue ? timeoutCount + 1 : 0;
    if (timeoutCount > kToleratedTimeouts) {
        Close();
        return network_->Close(NetworkType::Main, true);
    }
    // After a start the last send time is -1, so the request is due at once and the delay since
    // StartTime decides.
    const bool isDue = now - model_->LastSendHeartbeatTime > model_->IntervalTime;
    if (isDue && now - model_->StartTime > kFirstRequestDelay) SendHeartbeatMsg();
}

bool HeartbeatController::IsAwaitingReply() const {
    return model_->LastSendHeartbeatTime > 0 && model_->LastReceiveHeartbeatTime < 0;
}

void HeartbeatController::SendHeartbeatMsg() {
    if (send_) send_(Now());
    // Must precede the two assignments below, which make a reply awaited. Repeated requests keep
    // the oldest time, or each would put off the timeout.
    if (!IsAwaitingReply()) awaitingSince_ = Now();
    model_->LastSendHeartbeatTime = Now();
    model_->LastReceiveHeartbeatTime = -1;
}

void HeartbeatController::OnHeartbeatMsg(const EventListArgs& args) {
    const double serverTime = receive_(args[0]);
    // With no send time, as after Close, there is no round trip to measure, and the server's time
    // is taken as it is.
    if (model_->LastSendHeartbeatTime < 0) return date_->SetServerTimestamp(serverTime);
    model_->LastReceiveHeartbeatTime = Now();
    RecordRoundTrip(model_->LastReceiveHeartbeatTime - model_->LastSendHeartbeatTime);
    // The reply has been under way for about half the round trip: an RTT of 0.2 adds 0.1 seconds.
    date_->SetServerTimestamp(serverTime + model_->RTT / 2);
}

void HeartbeatController::RecordRoundTrip(double seconds) {
    model_->RTT = seconds;
    model_->sumRTT += seconds;
    if (++model_->countRTT < kRoundTripsPerAverage) return;
    // Averages separate groups of ten, and the value stands until the next ten are complete.
    model_->AverageRTT = std::exchange(model_->sumRTT, 0) / kRoundTripsPerAverage;
    model_->countRTT = 0;
}

}  // namespace qz
