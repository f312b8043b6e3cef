#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "frame/core/binding/BindControlEvent.h"
#include "frame/net/game/NetworkController.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "widgets/image/UIImageBase.h"

namespace game {

/// The login panel: shows which build of the game this is, connects to the game server and shows its answer.
class LoginView : public qz::QZViewBehaviour {
    QZ_TYPE(LoginView, qz::QZViewBehaviour, "Game.Hotfix.LoginView")

public:
    static void Describe(qz::TypeBuilder<LoginView>& type) {
        type.Mark(qz::EnableAttributeBinding());
        type.Field("background", &LoginView::background, qz::BindObject("Background"));
        type.Field("version", &LoginView::version, qz::BindObject("Version"));
        type.Field("status", &LoginView::status, qz::BindObject("Status"));
        type.Method("OnWidgets", &LoginView::OnWidgets, qz::BindButtonEvent("Widgets", false));
    }

    /// Whether the status line tells how the game server answered, or that there is none to ask, and the backdrop,
    /// when this build has one, has loaded or failed to.
    bool IsComplete() const { return hasAnswer && (!backdrop || backdrop->IsLoadedComplete()); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBackdrop(const std::string& path);
    /// Goes to the widgets stage.
    void OnWidgets();
    void OnConnected(qz::NetworkType type);
    void OnDisconnected(qz::NetworkType type);
    void Answer(std::string text);
    void OnMessage(qz::NetworkType type, const qz::MessageType& messageType,
                   const std::shared_ptr<qz::IMessage>& message);

    qz::Ref<qz::engine::Image> background;
    qz::Ref<qz::engine::Text> version;
    qz::Ref<qz::engine::Text> status;
    qz::Ref<qz::UIImage> backdrop;
    std::shared_ptr<qz::NetworkController> network;
    bool hasAnswer = false;
};

}  // namespace game
