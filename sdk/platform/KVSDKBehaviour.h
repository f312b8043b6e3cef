#pragma once

#include "engine/scene/Script.h"
#include "sdk/platform/KavroSDKInterface.h"

namespace qz {

/// Receives the platform's result messages: {"eventType": "login", "result": 1, "info": "<JSON text>"}.
class KVSDKBehaviour : public engine::Script {
    QZ_TYPE(KVSDKBehaviour, engine::Script, "QZSDK.KVSDKBehaviour")

public:
    static void Describe(TypeBuilder<KVSDKBehaviour>& type);

    /// A message that is malformed or unknown is logged, without its content, and changes nothing.
    void OnMessage(const std::optional<std::string>& json);

    /// Whose results these are.
    std::shared_ptr<KavroSDKInterface> bridge = KavroSDKInterface::GetInstance();

private:
    struct Message;

    // Each reads all that it needs, throwing JsonException when it cannot, and returns what is then to be done.
    Action Read(const Message& message) const;
    Action ReadLogin(const Message& message) const;
    Action ReadPurchase(const Message& message) const;
    Action ReadProducts(const Message& message) const;
};

}  // namespace qz
