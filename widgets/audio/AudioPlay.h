#pragma once

#include "widgets/audio/AuthoredSound.h"

namespace qz {

/// Plays its sound once, a delay after it starts. Disabling it cancels that until ReplayAudio or PlayAudioClip.
class AudioPlay : public AuthoredSound {
    QZ_TYPE(AudioPlay, AuthoredSound, "QZPlugins.AudioPlay")

public:
    static void Describe(TypeBuilder<AudioPlay>& type);

    bool isBackMusic = false;
    bool isLoop = false;
    /// The delay and what remains of it, in scaled seconds.
    float delayTime = 0;
    float deltaTime = 0;
    /// Stays false while the component names no valid sound.
    bool Ended = false;

    /// Does nothing without a clip.
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, float delay);
    void ReplayAudio() { Arm(delayTime); }
    /// Stops the sound, not the countdown.
    void StopAudioPlay();

protected:
    void Awake() override { deltaTime = delayTime; }
    void Start() override;
    void OnDisable() override;

private:
    void Update() override;

    void Arm(float delay);
    bool HasValidPath() const;
    /// False when there is nothing to play.
    bool Play();
    void PlayThrough(const auto& sound, const auto& musicHook, const auto& effectHook);
};

}  // namespace qz
