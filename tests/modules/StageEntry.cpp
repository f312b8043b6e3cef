// Test code that a player preloads: its first scene starts the framework and shows a stage, as a game's start-up
// does.

#include "engine/assets/Resources.h"
#include "frame/core/app/QZApplication.h"
#include "frame/ui/stage/QZStage.h"

namespace staging {

class HallStage : public qz::QZStage {
    QZ_TYPE(HallStage, qz::QZStage, "Staging.HallStage")
};

/// Starts the framework, and shows a HallStage named `stageName` once it is up.
class StageStarter : public qz::engine::Script {
    QZ_TYPE(StageStarter, qz::engine::Script, "Staging.StageStarter")

public:
    static void Describe(qz::TypeBuilder<StageStarter>& type) { type.Field("stageName", &StageStarter::stageName); }

private:
    void Start() override {
        const auto object = Instantiate(qz::engine::Resources::Load<qz::engine::GameObject>("QZFrame/GameContext"));
        system = object->AddComponent<qz::QZApplication>()->CreateSystemManager<qz::SystemManager>();
    }
    void Update() override {
        if (shown || !system->initialized) return;
        shown = true;
        qz::SystemManager::showStage<HallStage>(stageName, false);
    }

    std::string stageName;
    qz::Ref<qz::SystemManager> system;
    bool shown = false;
};

}  // namespace staging
