/*
 * Binds a controller's marked methods once it is constructed and drops the bindings at disposal;
 * the system manager that runs its routines is looked up at each start.
 */
#include "frame/core/model/QZController.h"

#include "frame/core/app/SystemManager.h"

namespace qz {
namespace {

engine::RoutineHandle StartOnSystemManager(Routine routine) {
    return SystemManager::getInstance()->StartCoroutine(std::move(routine));
}

}  // namespace

QZController::QZController() : BindingOwner(*this, [] { return RoutineStarter(StartOnSystemManager); }) {}

void QZController::OnConstructed() {
    bindHelper().BindAllFromAttributes(false, false);
}

void QZController::Dispose() {
    const auto self = Pin(this);
    bindHelper().Dispose();
    isDisposed_ = true;
}

}  // namespace qz
