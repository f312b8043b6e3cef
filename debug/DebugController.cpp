/*
 * Supplies the one DebugActionMgr and ties the debug tools to the overlay. The constructor puts
 * two reports into the shared action table, Canvas() looks the overlay up afresh on each call, and
 * Dispose empties the table again.
 */
#include "debug/DebugController.h"

#include "debug/DebugActionMgr.h"
#include "debug/menu/DebugCanvas.h"
#include "debug/reports/DebugReports.h"
#include "frame/core/app/SystemManager.h"
#include "runtime/Immortal.h"

namespace qz {

DebugActionMgr& DebugActionMgr::getInstance() {
    static Immortal<DebugActionMgr> instance;
    return *instance;
}

DebugController::DebugController() {
    if (const auto& system = SystemManager::getInstance()) system->EnableProfiler(true);
    DebugActionMgr& actions = DebugActionMgr::getInstance();
    actions.addAction(ACTION_TYPE::ACTION_CheckObject, &DebugReports::CheckObjects);
    actions.addAction(ACTION_TYPE::ACTION_CheckCache, &DebugReports::CheckCache);
}

Ref<DebugCanvas> DebugController::Canvas() {
    const auto& system = SystemManager::getInstance();
    if (!system) return nullptr;
    const Ref<engine::Transform> child = system->GetTransform()->Find("DebugCanvas");
    return child ? child->GetGameObject()->GetComponent<DebugCanvas>() : nullptr;
}

void DebugController::SwitchPanelVisible() {
    if (const Ref<DebugCanvas> canvas = Canvas()) canvas->doSwitch();
}

// Clears the whole shared table, so actions that other code registered go as well, and the
// shortcut buttons grey out at their next update.
void DebugController::Dispose() {
    DebugActionMgr::getInstance().ClearAction();
    QZController::Dispose();
}

}  // namespace qz
