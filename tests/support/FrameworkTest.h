#pragma once

#include "frame/core/app/QZApplication.h"
#include "tests/support/EngineTest.h"

namespace qz::test {

/// An EngineTest in which the framework has started: an application object with its system manager and services.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        const auto application = engine::GameObject::Create("Application")->AddComponent<QZApplication>();
        system = application->CreateSystemManager<SystemManager>();
        ASSERT_TRUE(StepUntil([&] { return system->initialized; }));
    }

    Ref<SystemManager> system;
};

}  // namespace qz::test
