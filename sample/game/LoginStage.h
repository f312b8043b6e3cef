#pragma once

#include "frame/ui/stage/QZStage.h"

namespace game {

/// The first stage of the game, which the launcher enters once this code has loaded. Its screen is the login panel.
class LoginStage : public qz::QZStage {
    QZ_TYPE(LoginStage, qz::QZStage, "Game.Hotfix.LoginStage")

public:
    static constexpr const char* kPanel = "Assets/Game/UI/LoginPanel";

    static void Describe(qz::TypeBuilder<LoginStage>& type);

    /// Once its panel shows how the game server answered, or that it did not, and its pictures have loaded.
    bool Stage_Loaded() const override;
};

}  // namespace game
