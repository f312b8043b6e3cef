// A result message of the native platform SDK, {"eventType": ..., "result": ..., "info": "<JSON text>"}, as the
// Java side sends it to its receiver object, while a sign-in, a purchase, a price look-up and a share wait for theirs.

#include "engine/scene/GameObject.h"
#include "fuzz/FuzzSupport.h"
#include "sdk/platform/KVSDKBehaviour.h"

using namespace qz;
using Bridge = KavroSDKInterface;

namespace {

/// Asks for everything that a message can answer. The calls reach a phone that is not there, which may refuse them.
void AwaitResults(Bridge& bridge) {
    fuzz::Refusing<Exception>([&] { bridge.Login(Bridge::LoginPlatform::google, [](auto...) {}); });
    fuzz::Refusing<Exception>([&] { bridge.InitProducts({"gem"}, [](bool) {}); });
    fuzz::Refusing<Exception>([&] { bridge.Buy("gem", "trade-1", "", {}, [](auto...) {}); });
    fuzz::Refusing<Exception>([&] { bridge.AgreePrivacy([](auto...) {}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    static const Ref<engine::GameObject> receiver = [] {
        const auto object = engine::GameObject::Create(Bridge::kReceiverName);
        object->AddComponent<KVSDKBehaviour>();
        return object;
    }();
    fuzz::ForgetLogs();
    Bridge& bridge = *Bridge::GetInstance();
    AwaitResults(bridge);
    receiver->SendMessage("OnMessage", std::string(fuzz::InputText(data, size)));
    bridge.GetProductInfo("gem");
    fuzz::Engine().Step();
    return 0;
}
