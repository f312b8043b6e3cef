/*
 * Builds sounds in memory and reads levels back from the mix. SteadyClip imports what SteadyWav
 * makes, which in turn is a mono WavFile with every sample equal.
 */
#include "tests/support/Sound.h"

#include "runtime/Numeric.h"

namespace qz::test {

Bytes WavFile(const std::vector<float>& samples, int frequency, int channels) {
    Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    const auto number = [&](int value, int size) {
        // Lowest byte first, as RIFF requires: 6000 in four bytes becomes 70 17 00 00 in
        // hexadecimal.
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const int dataSize = CountOf(samples) * 2;
    tag("RIFF");
    // The size leaves out the tag and itself, so the 44-byte header counts as 36.
    number(36 + dataSize, 4);
    tag("WAVEfmt ");
    number(16, 4);
    number(1, 2);
    number(channels, 2);
    number(frequency, 4);
    number(frequency * channels * 2, 4);
    number(channels * 2, 2);
    number(16, 2);
    tag("data");
    number(dataSize, 4);
    for (const float sample : samples) number(RoundToInt<std::int16_t>(sample * 32768), 2);
    return file;
}

Bytes SteadyWav(float level, float seconds) {
    constexpr int kFrequency = 6000;
    return WavFile(std::vector(RoundToInt(seconds * kFrequency), level), kFrequency);
}

std::shared_ptr<engine::AudioClip> SteadyClip(float level, float seconds, std::string name) {
    const auto clip = New<engine::AudioClip>();
    clip->SetName(std::move(name));
    clip->Import(SteadyWav(level, seconds));
    return clip;
}

// A level of 0.25 gives 25. With nothing captured yet the index wraps round and at() throws.
int MixCapture::Level() const {
    return RoundToInt(samples.at(samples.size() - 1) * 100);
}

}  // namespace qz::test
