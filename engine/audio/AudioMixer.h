#pragma once

#include <mutex>

#include "engine/audio/AudioClip.h"

namespace qz::engine {

/// What the mixer knows of an audio source. Read and written under AudioMixer::Lock.
struct Voice {
    /// None unless it is playing.
    std::shared_ptr<const Waveform> waveform;
    /// In frames of the waveform.
    double position = 0;
    float gain = 1;
    bool loop = false;
};

/// Mixes the voices into interleaved stereo, which is silent while there is no enabled AudioListener.
///
/// The sound device pulls the mix on a thread of its own, so a long frame is not heard. Without a device, and always
/// under the stepped clock, each frame begins by mixing the time since the last one.
class AudioMixer {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    /// Opens the device at the first call.
    static AudioMixer& Get();

    /// Receives the mix, on the main thread, while no device does.
    Event<std::span<const float>> mixed;

    bool HasDevice() const { return device_ != 0; }
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    /// A voice advances only between these two calls.
    void Add(Voice& voice);
    void Remove(Voice& voice);
    void AddListener();
    void RemoveListener();

private:
    AudioMixer();

    void OpenDevice();
    void CloseDevice();
    void FollowClock();
    /// Advances every voice by `frames`, and fills `output` unless that is empty.
    void Mix(std::int64_t frames, std::span<float> output);

    std::mutex mutex_;
    std::vector<Voice*> voices_;
    int listeners_ = 0;

    std::uint32_t device_ = 0;
    std::int64_t clockFrames_;
    std::vector<float> buffer_;
};

}  // namespace qz::engine
