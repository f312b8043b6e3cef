#pragma once

#include "frame/core/app/QZApplication.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {

/// Installs the content as the package and starts an application object with its system manager and services.
/// None when start-up does not end.
inline Ref<SystemManager> StartFramework(Sandbox& sandbox, const TestContent& content = {}) {
    content.Install();
    const auto application = engine::GameObject::Create("Application")->AddComponent<QZApplication>();
    const Ref<SystemManager> system = application->CreateSystemManager<SystemManager>();
    return sandbox.StepUntil([&] { return system->initialized; }) ? system : nullptr;
}

/// An EngineTest in which the framework has started, on a package of `content`. A fixture adds to that in its
/// constructor.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override { Start(); }
    void Start() { ASSERT_TRUE(system = StartFramework(*this, content)); }

    TestContent content;
    Ref<SystemManager> system;
};

/// The same for tests that each have content of their own: a test adds it and then calls Start.
class UnstartedFrameworkTest : public FrameworkTest {
protected:
    void SetUp() override {}
};

}  // namespace qz::test
