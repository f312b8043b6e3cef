#include "debug/DebugController.h"

#include "debug/DebugActionMgr.h"
#include "frame/core/app/SystemManager.h"
#include "runtime/Immortal.h"

namespace qz {

DebugActionMgr& DebugActionMgr::getInstance() {
    static Immortal<DebugActionMgr> instance;
    return *instance;
}

DebugController::DebugController() {
    SwitchPanelVisible();
}

void DebugController::SwitchPanelVisible() {
    panelVisible_ = !panelVisible_;
    if (const auto& system = SystemManager::getInstance()) system->EnableProfiler(panelVisible_);
}

void DebugController::Dispose() {
    DebugActionMgr::getInstance().ClearAction();
    QZController::Dispose();
}

}  // namespace qz
