#pragma once

#include "frame/ui/stage/QZStage.h"

namespace game {

/// The game's second stage, reached from the login panel: a tour of the interface's widgets, one screen per tab.
class WidgetsStage : public qz::QZStage {
    QZ_TYPE(WidgetsStage, qz::QZStage, "Game.Hotfix.WidgetsStage")

public:
    static constexpr const char* kPanel = "Assets/Game/UI/WidgetsPanel";

    static void Describe(qz::TypeBuilder<WidgetsStage>& type);

    /// Once the first screen shows, or failed to load.
    bool Stage_Loaded() const override;
};

}  // namespace game
