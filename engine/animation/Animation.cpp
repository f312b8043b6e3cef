/*
 * Plays one clip at a time: each frame's animation phase moves a clock on, writes the clip's
 * values at that time and then sends the events that the clock has reached. Values and events both
 * run outside code, which may stop the clip or start another. A counter therefore goes up with
 * every start and stop, and a step that finds it changed gives up.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace qz::engine {

void Animation::Describe(TypeBuilder<Animation>& type) {
    using Clips = std::vector<std::shared_ptr<AnimationClip>>;
    type.Field("clip", &Animation::clip);
    type.Field("playAutomatically", &Animation::playAutomatically);
    type.Field(
        "clips",
        [](Animation& self) {
            Clips clips;
            // Only the clips are written, so one added under another name comes back under its
            // own.
            for (const auto& [name, each] : self.clips_) clips.push_back(each);
            return clips;
        },
        [](Animation& self, const Clips& clips) {
            self.clips_ = {};
            for (const auto& each : clips) self.AddClip(each, each ? each->Name() : "");
        });
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
    if (added) clips_[name] = std::move(added);
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    if (auto found = clips_.GetOr(name)) return found;
    return clip && clip->Name() == name ? clip : nullptr;
}

void Animation::Stop() {
    playing_.reset();
    ++run_;
}

void Animation::OnEnable() {
    FrameLoop::On(Phase::Animation) += {this, &Animation::Advance};
    // A clip that was started while the component was disabled goes on instead of being restarted.
    if (playAutomatically && !playing_) Play();
}

void Animation::OnDisable() {
    FrameLoop::On(Phase::Animation) -= {this, &Animation::Advance};
    Stop();
}

std::string Animation::NameOf(const std::shared_ptr<AnimationClip>& wanted) const {
    for (const auto& [name, each] : clips_) {
        if (each == wanted) return name;
    }
    return wanted->Name();
}

bool Animation::Begin(std::shared_ptr<AnimationClip> chosen, std::string name) {
    if (!chosen) return false;
    Stop();
    playing_ = chosen;
    playingName_ = std::move(name);
    time_ = 0;
    nextEvent_ = 0;
    // Comes last because the callbacks it sets off may stop or start a clip, and what they set
    // must stand. An event at time 0 waits for the next Advance.
    chosen->SampleAnimation(GetGameObject(), 0);
    return true;
}

void Animation::Advance() {
    const std::shared_ptr<AnimationClip> played = playing_;
    if (!played) return;
    const unsigned run = run_;
    time_ += Time::DeltaTime();
    played->SampleAnimation(GetGameObject(), time_);
    if (run != run_ || !SendEvents(*played, time_)) return;

    const float length = played->Length();
    if (time_ < length) return;
    // Without a length there is no round to wrap into, so even a looping clip stops.
    if (played->wrapMode == CurveWrapMode::Once || length <= 0) return Stop();
    // Whole rounds that fall inside one frame are passed over.
    time_ = std::fmod(time_, length);
    // With length 2, a time of 5.5 becomes 1.5. The sampling above wrapped it likewise, so only
    // the events up to 1.5 are left to send.
    nextEvent_ = 0;
    SendEvents(*played, time_);
}

bool Animation::SendEvents(const AnimationClip& played, float time) {
    const unsigned run = run_;
    while (run == run_ && nextEvent_ < played.Events().size() && played.Events()[nextEvent_].time <= time) {
        // Copied and counted before sending, since the receiver may replace the clip's events, or
        // start a clip and so reset the index.
        const ClipEvent event = played.Events()[nextEvent_++];
        if (!GetGameObject()->SendMessage(event.functionName, event.argument))
            Console::Error("The animation event " + event.functionName + " on '" + Name() + "' has no receiver");
    }
    return run == run_;
}

}  // namespace qz::engine
