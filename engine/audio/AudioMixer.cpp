/*
 * Sums the playing voices into stereo floats. The constructor settles who drives Mix: the device's
 * callback on its own thread, or FollowClock on the main thread once a frame. Mix adds a voice to
 * the output with AddTo and then moves it on with Advance. The voices, their list and the listener
 * count are shared between the threads, so they are touched under the mutex.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include "engine/scene/FrameLoop.h"
#include "runtime/Clock.h"
#include "runtime/Numeric.h"

namespace qz::engine {
namespace {

constexpr int kChannels = AudioMixer::kChannels;
/// About 21 ms.
constexpr int kDeviceBufferFrames = 1024;

// Rounds the total time, not the frame's share, so errors don't add up. Frames of 1/144 s come out
// as 333, 334 and 333.
std::int64_t ClockFrames() {
    return RoundToInt<std::int64_t>(Clock::Seconds() * AudioMixer::kFrequency);
}

/// Frames of the voice for one frame of the mix.
double StepOf(const Voice& voice) {
    // A clip at 44100 Hz moves 0.91875 of its frames for each frame of the mix.
    return static_cast<double>(voice.waveform->frequency) / AudioMixer::kFrequency;
}

/// Resamples linearly. Mono goes to both sides; of more channels the first two are heard.
void AddTo(std::span<float> output, const Voice& voice) {
    const Waveform& waveform = *voice.waveform;
    const std::int64_t frames = waveform.Frames();
    const auto length = static_cast<double>(frames);
    const double step = StepOf(voice);
    const float scale = voice.gain / 32768;
    double position = voice.position;
    for (std::size_t i = 0; i < output.size(); i += kChannels, position += step) {
        if (position >= length) {
            if (!voice.loop) return;
            // The remainder, not one subtraction, because a step can be longer than a very short
            // clip.
            position = std::fmod(position, length);
        }
        const auto frame = Truncate<std::int64_t>(position);
        // At position 99.25 of 100 frames, a loop blends frame 99 with frame 0, while a voice that
        // ends there holds frame 99.
        const std::int64_t next = frame + 1 < frames ? frame + 1 : voice.loop ? 0 : frame;
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        for (int side = 0; side < kChannels; ++side) {
            const int channel = std::min(side, waveform.channels - 1);
            const float from = waveform.samples[frame * waveform.channels + channel];
            const float to = waveform.samples[next * waveform.channels + channel];
            output[i + side] += (from + (to - from) * fraction) * scale;
        }
    }
}

// Kept apart from AddTo, which works on a copy of the position, so that unheard voices move on as
// well. A buffer of 1024 frames moves a 44100 Hz clip by 940.8. A voice that ends drops its
// waveform, which is what marks it as stopped, and is back at 0 for the next Play.
void Advance(Voice& voice, std::int64_t frames) {
    const auto length = static_cast<double>(voice.waveform->Frames());
    voice.position += StepOf(voice) * static_cast<double>(frames);
    if (voice.loop) {
        voice.position = std::fmod(voice.position, length);
    } else if (voice.position >= length) {
        voice.position = 0;
        voice.waveform.reset();
    }
}

}  // namespace

AudioMixer& AudioMixer::Get() {
    // Never destroyed: the device's thread may outlast main.
    static AudioMixer& mixer = *new AudioMixer;
    return mixer;
}

AudioMixer::AudioMixer() : clockFrames_(ClockFrames()) {
    if (!Clock::IsStepped()) OpenDevice();
    if (HasDevice()) {
        FrameLoop::On(Phase::Shutdown) += {this, &AudioMixer::CloseDevice};
    } else {
        FrameLoop::On(Phase::Window) += {this, &AudioMixer::FollowClock};
    }
}

void AudioMixer::Add(Voice& voice) {
    const auto lock = Lock();
    voices_.push_back(&voice);
}

void AudioMixer::Remove(Voice& voice) {
    // Waits for a running Mix to end, so the voice may be destroyed once this returns.
    const auto lock = Lock();
    std::erase(voices_, &voice);
}

void AudioMixer::AddListener() {
    const auto lock = Lock();
    ++listeners_;
}

void AudioMixer::RemoveListener() {
    const auto lock = Lock();
    --listeners_;
}

void AudioMixer::OpenDevice() {
    // Set before initialising, so that SDL leaves SIGINT and SIGTERM to the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
        const std::span output(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        static_cast<AudioMixer*>(mixer)->Mix(std::ssize(output) / kChannels, output);
    };
    // The last 0 allows no change of format: SDL converts if it must, and the callback can rely on
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (HasDevice()) {
        SDL_PauseAudioDevice(device_, 0);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioMixer::CloseDevice() {
    // Must not be called with the mutex held, as closing waits for a callback that may be waiting
    // for it.
    SDL_CloseAudioDevice(std::exchange(device_, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::FollowClock() {
    const std::int64_t now = ClockFrames();
    const std::int64_t frames = now - std::exchange(clockFrames_, now);
    if (frames <= 0) return;
    // With no receiver the buffer is empty, yet Mix still advances the voices. Otherwise 800
    // frames need 1600 floats.
    buffer_.resize(mixed ? frames * kChannels : 0);
    Mix(frames, buffer_);
    mixed(buffer_);
}

void AudioMixer::Mix(std::int64_t frames, std::span<float> output) {
    std::ranges::fill(output, 0);
    const auto lock = Lock();
    for (Voice* voice : voices_) {
        if (!voice->waveform) continue;
        if (listeners_ > 0 && voice->gain > 0) AddTo(output, *voice);
        Advance(*voice, frames);
    }
    // Clamped after all voices are summed: 0.8 and 0.7 together give 1.
    for (float& sample : output) sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace qz::engine
