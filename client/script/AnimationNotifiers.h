#pragma once

#include "client/script/EventNotifier.h"
#include "engine/animation/Animator.h"

// Notifiers of animators and of clip events, and the state behaviour that reports states to the script.

namespace qz {

class AnimatorNotifier : public EventNotifier {
    QZ_TYPE(AnimatorNotifier, EventNotifier, "QZClient.AnimatorNotifier")

public:
    void OnAnimatorIK(int layerIndex) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleAnimatorIK(layerIndex); });
    }
    void OnAnimatorMove() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleAnimatorMove(); });
    }
};

/// Receives clip events that name OnKeyFrameI or OnKeyFrameS.
class AnimationEventNotifier : public EventNotifier {
    QZ_TYPE(AnimationEventNotifier, EventNotifier, "QZClient.AnimationEventNotifier")

public:
    static void Describe(TypeBuilder<AnimationEventNotifier>& type);

    void OnKeyFrameI(int value) {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.OnKeyFrameI(value); });
    }
    void OnKeyFrameS(const std::string& value) {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.OnKeyFrameS(value); });
    }
};

/// On the animator's object; called by the dispatchers of its states. The name keeps its established spelling.
class AnimatorEventNotifiler : public EventNotifier {
    QZ_TYPE(AnimatorEventNotifiler, EventNotifier, "QZClient.AnimatorEventNotifiler")

public:
    void OnAnimatorStateEnter(AnimatorEventDispatcher& dispatcher, int stateHash, float speed) {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.OnAnimatorStateEnter(dispatcher, stateHash, speed); });
    }
    void OnAnimatorStateExit(AnimatorEventDispatcher& dispatcher, int stateHash) {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.OnAnimatorStateExit(dispatcher, stateHash); });
    }
};

/// A state's behaviour that tells the script of the animator's object when the state is entered (with its short
/// name's hash and its speed) and left (with its full path's hash), carrying parameters authored on the state.
class AnimatorEventDispatcher : public engine::StateMachineBehaviour {
    QZ_TYPE(AnimatorEventDispatcher, engine::StateMachineBehaviour, "QZClient.AnimatorEventDispatcher")

public:
    static void Describe(TypeBuilder<AnimatorEventDispatcher>& type);

    std::string action;
    std::int32_t paramInt = 0;
    float paramFloat = 0;
    std::string paramString;
    /// Of the last state entered or left.
    engine::AnimatorStateInfo currentStateInfo;

    const std::string& GetAction() const { return action; }
    std::int32_t GetParamInt() const { return paramInt; }
    float GetParamFloat() const { return paramFloat; }
    const std::string& GetParamString() const { return paramString; }
    int GetActionHash() const { return engine::Animator::StringToHash(action); }
    int GetParamStringHash() const { return engine::Animator::StringToHash(paramString); }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace qz
