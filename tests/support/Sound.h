#pragma once

#include "engine/audio/AudioMixer.h"

namespace qz::test {

/// A 16-bit WAV file of interleaved samples from -1 to 1.
Bytes WavFile(const std::vector<float>& samples, int frequency, int channels = 1);
/// A file, and a clip, that hold one level throughout, so that the mix shows which sounds play and how loud.
Bytes SteadyWav(float level, float seconds);
std::shared_ptr<engine::AudioClip> SteadyClip(float level, float seconds, std::string name = "Clip");

/// Records the mix while it lasts.
class MixCapture {
public:
    MixCapture() { engine::AudioMixer::Get().mixed += {this, &MixCapture::Append}; }
    ~MixCapture() { engine::AudioMixer::Get().mixed -= {this, &MixCapture::Append}; }

    /// The latest sample, in hundredths.
    int Level() const;

    /// Interleaved stereo.
    std::vector<float> samples;

private:
    void Append(std::span<const float> block) { samples.insert(samples.end(), block.begin(), block.end()); }
};

}  // namespace qz::test
