#include "sample/game/LoginView.h"

#include "client/config/ConfigModel.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "sample/game/Edition.h"
#include "sample/game/LoginMessages.h"
#include "sample/game/widgets/WidgetsStage.h"

namespace game {

using qz::InstanceManager;
using qz::NetworkType;

void LoginView::Start() {
    QZViewBehaviour::Start();
    background->SetColor(kEdition.background);
    version->SetText("Version " + std::string(kEdition.version));
    if (!kEdition.backdrop.empty()) ShowBackdrop(std::string(kEdition.backdrop));

    const std::string& address = InstanceManager::GetModel<qz::ConfigModel>()->socketUrl;
    if (address.empty()) return Answer("No game server is configured");
    status->SetText("Connecting to the game server...");
    InstanceManager::GetModel<qz::NetworkModel>()->RegistMessage(LoginMessages());
    network = InstanceManager::GetController<qz::NetworkController>();
    network->OnConnectCallback += {this, &LoginView::OnConnected};
    network->OnDisConnectCallback += {this, &LoginView::OnDisconnected};
    network->OnMessageCallback += {this, &LoginView::OnMessage};
    network->ConnectNet(NetworkType::Main, address);
}

void LoginView::ShowBackdrop(const std::string& path) {
    // Along the bottom of the screen, under the texts, at the picture's height in the reference layout.
    const auto object = qz::engine::GameObject::Create("Backdrop", background->GetTransform());
    const auto rect = object->AddComponent<qz::engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 384});
    const qz::Ref<qz::engine::Image> image = object->AddComponent<qz::engine::Image>();
    image->SetEnabled(false);  // not a white band while the picture loads
    const auto loader = object->AddComponent<qz::UIImage>();
    loader->image = image;
    loader->Load(path, qz::Action([loader] { loader->image->SetEnabled(loader->IsLoadedSuccess()); }));
    backdrop = loader;
}

void LoginView::OnWidgets() {
    qz::SystemManager::showStage(&qz::TypeOf<WidgetsStage>(), "WidgetsStage", false);
}

void LoginView::OnDestroy() {
    // The connection belongs to the game, which may keep it for the next stage; only this view's listeners go.
    if (network) {
        network->OnConnectCallback -= {this, &LoginView::OnConnected};
        network->OnDisConnectCallback -= {this, &LoginView::OnDisconnected};
        network->OnMessageCallback -= {this, &LoginView::OnMessage};
    }
    QZViewBehaviour::OnDestroy();
}

void LoginView::OnConnected(NetworkType type) {
    if (type != NetworkType::Main) return;
    sample::LoginRequest request;
    request.set_name("guest");
    network->SendMsg(NetworkType::Main, request);
}

void LoginView::OnDisconnected(NetworkType type) {
    if (type == NetworkType::Main) Answer("The game server cannot be reached");
}

void LoginView::OnMessage(NetworkType /*type*/, const qz::MessageType& /*messageType*/,
                          const std::shared_ptr<qz::IMessage>& message) {
    if (const auto reply = std::dynamic_pointer_cast<sample::LoginReply>(message)) {
        qz::Log::Info("[LoginView] the server says: {0}", reply->greeting());
        Answer(reply->greeting());
    }
}

void LoginView::Answer(std::string text) {
    status->SetText(std::move(text));
    hasAnswer = true;
}

}  // namespace game
