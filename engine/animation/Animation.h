#pragma once

#include "engine/animation/AnimationClip.h"
#include "runtime/OrderedMap.h"

namespace qz::engine {

/// Plays one of its named clips at a time on its object, in scaled time. Disabling it stops the clip.
class Animation : public Behaviour {
    QZ_TYPE(Animation, Behaviour, "Engine.Animation")

public:
    static void Describe(TypeBuilder<Animation>& type);

    /// The default clip.
    std::shared_ptr<AnimationClip> clip;
    /// Whether the default clip plays whenever the component is enabled.
    bool playAutomatically = true;

    /// Replaces a clip of that name; none is ignored.
    void AddClip(std::shared_ptr<AnimationClip> added, const std::string& name);
    /// Authored clips, and the default one, go by their own names.
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;

    /// Stops what is playing and shows the clip's first values at once. False, with nothing changed, without that clip.
    bool Play(const std::string& name) { return Begin(GetClip(name), name); }
    bool Play() { return clip && Begin(clip, NameOf(clip)); }
    /// Leaves the values as they are.
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing_ && playingName_ == name; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string NameOf(const std::shared_ptr<AnimationClip>& wanted) const;
    bool Begin(std::shared_ptr<AnimationClip> chosen, std::string name);
    void Advance();
    /// Sends the events up to that time; false when one of them stopped the clip or started one.
    bool SendEvents(const AnimationClip& played, float time);

    OrderedMap<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> playing_;
    std::string playingName_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Counts the starts and stops.
    unsigned run_ = 0;
};

}  // namespace qz::engine
