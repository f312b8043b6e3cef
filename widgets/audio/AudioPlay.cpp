/*
 * Counts a delay down in Update and then hands the sound to the hook that fits it: a clip first,
 * else an asset path, else a bank event. Arm starts the countdown for Start, ReplayAudio and
 * PlayAudioClip. Ended stops it, once Play has reported success or the component is disabled;
 * until then Update asks Play again in each frame.
 */
#include "widgets/audio/AudioPlay.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace qz {

void AudioPlay::Describe(TypeBuilder<AudioPlay>& type) {
    type.Field("isBackMusic", &AudioPlay::isBackMusic);
    type.Field("isLoop", &AudioPlay::isLoop);
    type.Field("delayTime", &AudioPlay::delayTime);
}

void AudioPlay::PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, float delay) {
    if (!clip) return;
    audioClip = std::move(clip);
    Arm(delay);
}

void AudioPlay::StopAudioPlay() {
    if (audioClip) {
        CallIfSet(Hooks::StopAudioFuncByClip, audioClip);
    } else if (!audioAssetBundlePath.empty()) {
        CallIfSet(Hooks::StopAudioFuncByName, audioAssetBundlePath);
    }
}

void AudioPlay::Start() {
    ReplayAudio();
    if (HasValidPath()) CallIfSet(Hooks::PreLoadAudioClipFunc, audioAssetBundlePath);
}

void AudioPlay::OnDisable() {
    Ended = true;
    deltaTime = delayTime;
}

void AudioPlay::Update() {
    if (Ended) return;
    deltaTime -= engine::Time::DeltaTime();
    // With a delay of 0.05 and frames of 0.02, the rest is 0.03, 0.01, then -0.01, so the third
    // frame plays.
    if (deltaTime < 0 && Play()) Ended = true;
}

void AudioPlay::Arm(float delay) {
    deltaTime = delay;
    Ended = false;
}

bool AudioPlay::HasValidPath() const {
    return std::ranges::count(audioAssetBundlePath, '|') == 1;
}

void AudioPlay::PlayThrough(const auto& sound, const auto& musicHook, const auto& effectHook) {
    const auto type = isLoop ? QZAudioPlayManagerType::LOOP : QZAudioPlayManagerType::ONCE;
    if (isBackMusic) {
        CallIfSet(musicHook, sound, type);
        return;
    }
    // So that an effect does not double itself.
    StopAudioPlay();
    CallIfSet(effectHook, sound, type, false, nullptr);
}

bool AudioPlay::Play() {
    if (audioClip) {
        // The result is true even when the hook throws, or the same clip would be tried again in
        // every frame.
        IgnoringErrors([&] { PlayThrough(audioClip, Hooks::PlayAudioClipBackMusicFunc, Hooks::PlayAudioClipFunc); });
        return true;
    }
    if (audioAssetBundlePath.empty()) return PlayBankEvent(isBackMusic);
    // "a|b" passes, "ab" and "a|b|c" do not. False keeps the countdown open, so a path corrected
    // later still plays.
    if (!HasValidPath()) return false;
    PlayThrough(audioAssetBundlePath, Hooks::PlayAssetBackMusicFunc, Hooks::PlayAssetAudioFunc);
    return true;
}

}  // namespace qz
