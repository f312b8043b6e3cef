#pragma once

#include "frame/net/game/DateModel.h"
#include "frame/net/game/HeartbeatModel.h"
#include "frame/net/game/NetworkController.h"

namespace qz {

/// Watches the main connection with the game's own heartbeat messages, and sets the DateModel by their replies.
/// When replies stop it closes the connection, with the disconnect event and no reconnect.
class HeartbeatController : public QZController {
    QZ_TYPE(HeartbeatController, QZController, "QZFrame.HeartbeatController")

public:
    /// `send` gets the client's UTC timestamp; `receive` gives the server's from a reply, which must be published on
    /// the event centre. Replaces an earlier registration.
    template <class TRequest, class TRespose>
    void RegisterMsg(Delegate<void(double)> send, Delegate<double(std::shared_ptr<TRespose>)> receive) {
        Register(TypedEvent<TRespose>::Name(), std::move(send),
                 [receive](const Value& reply) { return receive(TypedEvent<TRespose>::Unpack(reply)); });
    }

    /// Starts afresh when it is running. It stops by itself once the main connection is down.
    void Start();
    void Close();
    void Dispose() override;

private:
    void Register(const std::string& replyName, Delegate<void(double)> send, Delegate<double(const Value&)> receive);
    void UpdateHeartbeat();
    bool IsAwaitingReply() const;
    void SendHeartbeatMsg();
    void OnHeartbeatMsg(const EventListArgs& args);
    void RecordRoundTrip(double seconds);
    double Now() const { return date_->GetClientTimestampUtc(); }

    std::shared_ptr<NetworkController> network_ = InstanceManager::GetController<NetworkController>();
    std::shared_ptr<HeartbeatModel> model_ = InstanceManager::GetModel<HeartbeatModel>();
    std::shared_ptr<DateModel> date_ = InstanceManager::GetModel<DateModel>();
    Delegate<void(double)> send_;
    Delegate<double(const Value&)> receive_;
    engine::RoutineHandle task_;
    /// When the oldest unanswered request was sent.
    double awaitingSince_ = 0;
    /// Ticks in a row that found the reply overdue.
    int timeoutCount = 0;
};

}  // namespace qz
