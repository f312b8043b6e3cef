#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"

namespace qz::engine {

/// Plays one clip, in real time whatever the time scale. While disabled or inactive it pauses: it keeps its position
/// and still counts as playing.
class AudioSource : public Behaviour {
    QZ_TYPE(AudioSource, Behaviour, "Engine.AudioSource")

public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Whether an authored clip starts when the source is created.
    bool playOnAwake = true;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// A muted source goes on advancing.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool Loop() const { return voice_.loop; }
    void SetLoop(bool loop);
    /// Seconds into the clip. Set on a stopped source, it is where the next Play begins.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    bool IsPlaying() const;
    /// A source that is playing starts over; one without a clip does nothing.
    void Play();
    /// Also goes back to the start.
    void Stop();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateGain();
    /// The clip's; null when there is nothing to play.
    std::shared_ptr<const Waveform> ClipData() const { return clip_ ? clip_->Data() : nullptr; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    Voice voice_;
};

}  // namespace qz::engine
