#pragma once

#include "client/script/EventNotifier.h"
#include "engine/assets/SceneManager.h"

// Notifiers of the frame, of the application and of scene loads.

namespace qz {

class FrameNotifier : public EventNotifier {
    QZ_TYPE(FrameNotifier, EventNotifier, "QZClient.FrameNotifier")

private:
    void Update() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleFrame(); });
    }
};

class FixedStepNotifier : public EventNotifier {
    QZ_TYPE(FixedStepNotifier, EventNotifier, "QZClient.FixedStepNotifier")

private:
    void FixedUpdate() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleFixedStep(); });
    }
};

class LateFrameNotifier : public EventNotifier {
    QZ_TYPE(LateFrameNotifier, EventNotifier, "QZClient.LateFrameNotifier")

private:
    void LateUpdate() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleLateFrame(); });
    }
};

class ApplicationNotifier : public EventNotifier {
    QZ_TYPE(ApplicationNotifier, EventNotifier, "QZClient.ApplicationNotifier")

public:
    void OnApplicationFocus(bool focused) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleFocus(focused); });
    }
    void OnApplicationPause(bool paused) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePause(paused); });
    }
    void OnApplicationQuit() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleQuit(); });
    }
};

/// Listens from its making to its destruction, whether its object is active or not.
class LevelLoadNotifier : public EventNotifier {
    QZ_TYPE(LevelLoadNotifier, EventNotifier, "QZClient.LevelLoadNotifier")

protected:
    void OnConstructed() override;
    void OnDestroy() override;
    void OnDiscard() override;

private:
    void OnSceneLoaded(const Ref<engine::Scene>& scene, engine::LoadSceneMode mode);
};

}  // namespace qz
