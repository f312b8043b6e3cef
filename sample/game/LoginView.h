#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "frame/core/binding/BindControlEvent.h"
#include "frame/net/game/NetworkController.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "widgets/image/UIImageBase.h"

namespace game {

/// The login panel: shows which build of the game this is, connects to the game server and shows its answer. A lost
/// connection is tried again a few times, a few seconds apart. A build that has an optional asset group fetches it
/// and shows its picture once it is there.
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
    static constexpr int kConnectTries = 5;
    static constexpr float kSecondsBetweenTries = 3;

    /// A picture of the width and height `size` at the anchor `corner` of the background, which reaches under a
    /// notch, or of the panel, just above the background, when `underNotch` is false; loaded from `path`. `loaded`
    /// runs once it shows.
    qz::Ref<qz::UIImage> ShowPicture(const std::string& name, const std::string& path, qz::engine::Vector2 corner,
                                     qz::engine::Vector2 size, qz::Action loaded = nullptr, bool underNotch = true);
    void ShowBackdrop(const std::string& path);
    void ShowGroup();
    void OnGroupFinished(bool arrived);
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
    /// Connection attempts in a row that have failed.
    int failedTries = 0;
};

}  // namespace game
