#include "client/demo/DemoStage.h"

#include "client/app/AppClientController.h"
#include "client/config/ConfigUpdateController.h"
#include "client/update/ResourceUpdateController.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/app/SplashBehaviour.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {

DemoStage::DemoStage()
    : controller(InstanceManager::GetController<DemoController>()), model(InstanceManager::GetModel<DemoModel>()) {}

void DemoStage::Start() {
    QZStage::Start();
    SplashBehaviour::RequestDispose();
    controller->test([](const std::string& /*body*/) {});
}

Promise::Pointer DemoViewBehaviour::StarResourceUpdateAndLoad() {
    return Promise::Create({this, [this](Promise::ValueHandler resolved, Promise::ErrorHandler /*rejected*/) {
                                StartCoroutine(WaitForUpdates(std::move(resolved)));
                            }});
}

Routine DemoViewBehaviour::WaitForUpdates(Promise::ValueHandler resolved) {
    co_yield InstanceManager::GetController<ConfigUpdateController>()->WaitForCompleted();
    co_yield InstanceManager::GetController<ResourceUpdateController>()->WaitForCompleted();
    resolved(Value());
}

void EmptyStage::Enter() {
    QZStage::Enter();
    CloseSystem();
}

void EmptyStage::CloseSystem() {
    InstanceManager::GetManager().Reset();
    ResourceUtil::ClearCache();
    AppClientController::GCAction();
}

}  // namespace qz
