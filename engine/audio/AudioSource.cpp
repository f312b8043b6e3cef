/*
 * Controls one Voice, which the mixer reads, possibly on the device's thread, while the source is
 * enabled. Methods that change the voice therefore take the mixer's lock. It isn't recursive, so
 * none of them calls another while holding it.
 */
#include "engine/audio/AudioSource.h"

namespace qz::engine {
namespace {

auto LockMixer() {
    return AudioMixer::Get().Lock();
}

/// Not a number counts as 0.
double Limit(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Field("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Field("mute", &AudioSource::Mute, &AudioSource::SetMute);
    type.Field("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // The position counts frames of the old clip, so it is reset before the new one comes in.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = static_cast<float>(Limit(volume, 1));
    UpdateGain();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    UpdateGain();
}

void AudioSource::SetLoop(bool loop) {
    const auto lock = LockMixer();
    voice_.loop = loop;
}

float AudioSource::PlayPosition() const {
    const auto data = ClipData();
    const auto lock = LockMixer();
    return data ? static_cast<float>(voice_.position / data->frequency) : 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    const auto data = ClipData();
    if (!data) return;
    const auto lock = LockMixer();
    // 0.5 seconds at 44100 Hz is frame 22050. A position at the very end is allowed: the next mix
    // then ends the voice, or wraps it if it loops.
    voice_.position = Limit(static_cast<double>(seconds) * data->frequency, static_cast<double>(data->Frames()));
}

bool AudioSource::IsPlaying() const {
    const auto lock = LockMixer();
    return voice_.waveform != nullptr;
}

void AudioSource::Play() {
    const auto lock = LockMixer();
    // A stopped voice keeps its position, so that SetPlayPosition can choose where Play begins.
    if (voice_.waveform) voice_.position = 0;
    voice_.waveform = ClipData();
}

void AudioSource::Stop() {
    const auto lock = LockMixer();
    voice_.waveform.reset();
    voice_.position = 0;
}

void AudioSource::Awake() {
    if (playOnAwake && !IsPlaying()) Play();
}

void AudioSource::OnEnable() {
    // The mixer keeps the address of `voice_`, so OnDisable must run before the source goes away.
    AudioMixer::Get().Add(voice_);
}

void AudioSource::OnDisable() {
    AudioMixer::Get().Remove(voice_);
}

void AudioSource::UpdateGain() {
    const auto lock = LockMixer();
    // `volume_` is kept apart from the gain, so unmuting brings it back.
    voice_.gain = mute_ ? 0 : volume_;
}

}  // namespace qz::engine
