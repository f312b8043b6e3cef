#pragma once

#include "client/demo/DemoController.h"
#include "client/util/Promise.h"
#include "frame/ui/stage/QZStage.h"
#include "frame/ui/view/QZViewBehaviour.h"

namespace qz {

/// Shows how the game's code starts: it lets the splash go and probes the network.
class DemoStage : public QZStage {
    QZ_TYPE(DemoStage, QZStage, "QZClient.DemoStage")

public:
    DemoStage();

    std::shared_ptr<DemoController> controller;
    std::shared_ptr<DemoModel> model;

protected:
    void Start() override;
};

class DemoViewBehaviour : public QZViewBehaviour {
    QZ_TYPE(DemoViewBehaviour, QZViewBehaviour, "QZClient.DemoViewBehaviour")

public:
    void Init() {}
    /// Resolves with none once the configuration update and then the resource update have completed.
    Promise::Pointer StarResourceUpdateAndLoad();

protected:
    void Awake() override { QZViewBehaviour::Awake(); }
    void Start() override { QZViewBehaviour::Start(); }
    void OnDestroy() override { QZViewBehaviour::OnDestroy(); }

private:
    Routine WaitForUpdates(Promise::ValueHandler resolved);
};

/// A stage that resets the client when it is entered: models, controllers, cached objects and unused memory.
class EmptyStage : public QZStage {
    QZ_TYPE(EmptyStage, QZStage, "QZClient.EmptyStage")

public:
    void Enter() override;

private:
    static void CloseSystem();
};

}  // namespace qz
