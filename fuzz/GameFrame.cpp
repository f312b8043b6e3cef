// Messages from a game server as its connection delivers them, each a message id and a body, scrambled or not, that
// are decoded and published on the event centre as the game does. The first byte chooses a scrambled connection;
// the rest is split into messages.

#include <fuzzer/FuzzedDataProvider.h>

#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkHandler.h"
#include "fuzz/FuzzSupport.h"
#include "runtime/OrderedMap.h"
#include "support/GameMessages.pb.h"

using namespace qz;

namespace {

/// A connection that is up at once and whose messages are those that the fuzzer delivers.
class DeliveringChannel : public AChannel {
    QZ_TYPE(DeliveringChannel, AChannel, "Fuzz.DeliveringChannel")

public:
    using AChannel::AChannel;
    void Start() override { Service()->OnChannelConnected(*this); }
    void Send(ByteSegment segment) override { OnSendCallback(segment); }
    void Deliver(Bytes& message) { OnRead({message, static_cast<int>(message.size())}); }
};

class DeliveringService : public AService {
    QZ_TYPE(DeliveringService, AService, "Fuzz.DeliveringService")

public:
    std::shared_ptr<AChannel> ConnectChannel(const std::string&) override {
        const auto channel = New<DeliveringChannel>(Ref<AService>(this));
        // Listed before OnChannelCreated, so code that this call reaches can already find the
        // channel by its id.
        channels.Add(channel->Id(), channel);
        OnChannelCreated(*channel);
        return channel;
    }
    std::shared_ptr<AChannel> GetChannel(std::int64_t id) const override { return channels.GetOr(id); }
    void Remove(std::int64_t id) override {
        // This reference keeps the channel alive for Dispose after the map has let go of it. The
        // entry is gone before Dispose runs, so a nested Remove of the same id does nothing, as
        // does an unknown id.
        const auto channel = channels.GetOr(id);
        if (channels.Remove(id)) channel->Dispose();
    }

    OrderedMap<std::int64_t, std::shared_ptr<DeliveringChannel>> channels;
};

struct Connection {
    std::shared_ptr<NetworkHandler> handler;
    std::shared_ptr<DeliveringService> service;
};

Connection Connect(bool scrambled) {
    const auto model = InstanceManager::GetModel<NetworkModel>();
    // The model is shared by both connections, so each call writes the flag again before Init and
    // Connect.
    model->isEncrypt = scrambled;
    model->encryptKey = "fuzz-key";
    Connection connection{New<NetworkHandler>(), New<DeliveringService>()};
    const auto network = New<NetworkService>();
    network->Service = connection.service;
    connection.handler->Init(scrambled ? NetworkType::Main : NetworkType::Chat, network);
    connection.handler->OnMessageCallback += [](NetworkType, const MessageType& type, const auto& message) {
        EventCenterExtension::trigger(EventCenter::instance(), type, message);
    };
    // The address is never dialled: ConnectChannel in DeliveringService ignores it.
    connection.handler->Connect("ws://127.0.0.1:9/");
    return connection;
}

const Connection& Connected(bool scrambled) {
    // Both connections are built at the first input and kept. Braced initialisers run left to
    // right, so the framework is up and the message types are registered before either connects.
    // Index 0 (false) is the plain connection and 1 (true) the scrambled one.
    static const Connection connections[] = {[] {
                                                 fuzz::System();
                                                 const auto model = InstanceManager::GetModel<NetworkModel>();
                                                 model->RegistMessage({{1, MessageType::Of<test::Ping>()},
                                                                       {2, MessageType::Of<test::Pong>()},
                                                                       {3, MessageType::Of<test::Blob>()},
                                                                       {-2, MessageType::Of<test::HeartbeatReply>()}});
                                                 model->LogIgnoreByMsgId.insert(4);
                                                 return Connect(false);
                                             }(),
                                             Connect(true)};
    return connections[scrambled];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // ConsumeBool takes the last byte of the input and keeps its lowest bit: 3 gives the scrambled
    // connection, 2 the plain one, and empty input the plain one too.
    const Connection& connection = Connected(provider.ConsumeBool());
    fuzz::ForgetLogs();
    while (provider.remaining_bytes() > 0) {
        // The string ends at a backslash followed by any other character, and both are used up; a
        // doubled backslash stands for one. So the bytes a, b, backslash, x, c give the messages
        // "ab" and "c", and a message can be empty.
        const std::string text = provider.ConsumeRandomLengthString();
        Bytes message(text.begin(), text.end());
        // Copied because a delivery may lead to Remove, which would change the map during the
        // loop; the copy also keeps each channel alive until the loop ends.
        const auto channels = connection.service->channels;
        for (const auto& [id, channel] : channels) channel->Deliver(message);
    }
    fuzz::Engine().Step();
    return 0;
}
