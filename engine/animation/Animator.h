#pragma once

#include <map>

#include "engine/animation/AnimationClip.h"
#include "runtime/json/Json.h"

namespace qz::engine {

class Animator;

/// What a layer is playing, as its state behaviours are told.
struct AnimatorStateInfo {
    QZ_STRUCT(AnimatorStateInfo, "Engine.AnimatorStateInfo")

    /// Animator::StringToHash of the state's name, and of the layer's name, "." and the state's name.
    int shortNameHash = 0;
    int fullPathHash = 0;
    float speed = 1;
    /// Seconds of the state's clip, 0 without one.
    float length = 0;
    /// Played time in rounds of the clip.
    float normalizedTime = 0;

    bool IsName(std::string_view name) const;
};

/// Script that a state runs while it plays: told when its layer enters and leaves the state.
class StateMachineBehaviour : public Object {
    QZ_TYPE(StateMachineBehaviour, Object, "Engine.StateMachineBehaviour")

public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

/// One state of a layer: a clip, and where the layer goes once a clip that does not loop has ended.
struct AnimatorState {
    QZ_STRUCT(AnimatorState, "Engine.AnimatorState")
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    /// None holds the state without changing anything.
    std::shared_ptr<AnimationClip> motion;
    float speed = 1;
    /// Empty to stay.
    std::string next;
    /// Authored as "behaviours": objects that name their type as "type" beside their own fields.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
    QZ_STRUCT(AnimatorLayer, "Engine.AnimatorLayer")
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string name = "Base Layer";
    /// Empty for the first of the states.
    std::string defaultState;
    std::vector<AnimatorState> states;
};

/// Plays one state per layer, in scaled time after Update. Enabling it enters each layer's default state;
/// disabling it leaves them. Clip events go to the object as messages, as for Animation.
class Animator : public Behaviour {
    QZ_TYPE(Animator, Behaviour, "Engine.Animator")

public:
    static void Describe(TypeBuilder<Animator>& type);

    /// Changing the layers takes effect at the next enabling.
    std::vector<AnimatorLayer> layers;
    float speed = 1;

    /// The hash by which states are named: the CRC-32 of the text's UTF-8 bytes.
    static int StringToHash(std::string_view name);

    /// Leaves the layer's state and enters that one from its start. False, with nothing changed, when the layer
    /// has no such state or the animator is not playing.
    bool Play(std::string_view stateName, int layer = 0);
    /// Throws for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Empty when the layer plays nothing.
    std::string CurrentStateName(int layer) const;

    /// Tells the object's components to set their inverse kinematics for the layer, as an animation pass would.
    void DispatchIK(int layerIndex);

    /// A switch that scripts set and read; one never set reads as false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        /// Into the layer's states; -1 when none.
        int state = -1;
        float time = 0;
        std::size_t nextEvent = 0;
        /// Counts the entries and exits, so that a callback that changed the state is noticed.
        unsigned run = 0;
    };

    const AnimatorLayer& LayerAt(int layer) const;
    AnimatorStateInfo InfoOf(int layer) const;
    void Enter(int layer, int state);
    void Exit(int layer);
    void Advance();
    /// False when the layer changed state meanwhile.
    bool SendEvents(int layer, const AnimationClip& clip);

    std::vector<Playing> playing_;
    bool ownsBehaviours_ = false;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace qz::engine
