#include "sample/game/LoginView.h"

#include "client/config/ConfigModel.h"
#include "client/update/AdditionAssetDownloadController.h"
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
    if (!kEdition.group.empty()) ShowGroup();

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

qz::Ref<qz::UIImage> LoginView::ShowPicture(const std::string& name, const std::string& path,
                                            qz::engine::Vector2 corner, qz::engine::Vector2 size, qz::Action loaded,
                                            bool underNotch) {
    // The background reaches under a notch; the panel keeps clear of it, just above the background.
    const auto object = qz::engine::GameObject::Create(name, underNotch ? background->GetTransform() : GetTransform());
    if (!underNotch) object->GetTransform()->SetSiblingIndex(background->GetTransform()->SiblingIndex() + 1);
    const auto rect = object->AddComponent<qz::engine::RectTransform>();
    // A size of 0 stretches between the corners along that side.
    rect->SetAnchors({size.x == 0 ? 0 : corner.x, size.y == 0 ? 0 : corner.y},
                     {size.x == 0 ? 1 : corner.x, size.y == 0 ? 1 : corner.y});
    rect->SetPivot(corner);
    rect->SetSizeDelta(size);
    const qz::Ref<qz::engine::Image> image = object->AddComponent<qz::engine::Image>();
    image->SetEnabled(false);  // not a white shape while the picture loads
    const auto loader = object->AddComponent<qz::UIImage>();
    loader->image = image;
    loader->Load(path, qz::Action([loader, loaded] {
                     loader->image->SetEnabled(loader->IsLoadedSuccess());
                     if (loaded && loader->IsLoadedSuccess()) loaded();
                 }));
    return loader;
}

void LoginView::ShowBackdrop(const std::string& path) {
    // Along the bottom of the screen, under the texts, at the picture's height in the reference layout.
    backdrop = ShowPicture("Backdrop", path, {0.5f, 0}, {0, 384});
}

void LoginView::ShowGroup() {
    // The group's files are not on the device until it has arrived, so nothing of it is loaded before.
    const std::string group(kEdition.group);
    const auto downloads = InstanceManager::GetController<qz::AdditionAssetDownloadController>();
    if (downloads->IsAdditionAssetDownloaded(group)) return OnGroupFinished(true);
    qz::Log::Info("[LoginView] fetching the optional group {0}", group);
    downloads->DownloadAdditionAsset(group, nullptr, [view = qz::Ref(this)](bool arrived) {
        if (view) view->OnGroupFinished(arrived);
    });
}

void LoginView::OnGroupFinished(bool arrived) {
    if (!arrived) return qz::Log::Warn("[LoginView] the optional group {0} did not arrive", kEdition.group);
    // Over the title, at the top of the screen.
    ShowPicture(
        "GroupPicture", std::string(kEdition.groupPicture), {0.5f, 1}, {192, 192},
        [] { qz::Log::Info("[LoginView] showing the optional group {0}", kEdition.group); }, false);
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
    failedTries = 0;
    sample::LoginRequest request;
    request.set_name("guest");
    network->SendMsg(NetworkType::Main, request);
}

void LoginView::OnDisconnected(NetworkType type) {
    if (type != NetworkType::Main) return;
    Answer("The game server cannot be reached");
    if (++failedTries >= kConnectTries) return qz::Log::Warn("[LoginView] the game server cannot be reached");
    qz::Log::Info("[LoginView] the game server cannot be reached; trying again in {0} s", kSecondsBetweenTries);
    Schedule(kSecondsBetweenTries, [this] {
        // A reconnect asked for meanwhile, such as the debug menu's, may have got there first.
        if (network->GetNetworkStatus(NetworkType::Main) != qz::NetworkStatus::None) return;
        status->SetText("Connecting to the game server...");
        network->ReConnect(NetworkType::Main);
    });
}

void LoginView::OnMessage(NetworkType /*type*/, const qz::MessageType& /*messageType*/,
                          const std::shared_ptr<qz::IMessage>& message) {
    if (const auto reply = std::dynamic_pointer_cast<sample::LoginReply>(message)) {
        // Kept in the log file, which a player's report sends along.
        qz::Log::LogFile("[LoginView] the server says: {0}", reply->greeting());
        Answer(reply->greeting());
    }
}

void LoginView::Answer(std::string text) {
    status->SetText(std::move(text));
    hasAnswer = true;
}

}  // namespace game
