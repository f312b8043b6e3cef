#pragma once

#include "engine/assets/Asset.h"

namespace qz::engine {

/// The format of a sound file.
enum class AudioType { Unknown, Aiff, Flac, Mpeg, OggVorbis, Wav };
QZ_ENUM(AudioType, "Engine.AudioType", Unknown, Aiff, Flac, Mpeg, OggVorbis, Wav)

/// A decoded sound. It never changes, so the mixer's thread can share it.
struct Waveform {
    int frequency = 0;
    int channels = 0;
    /// Frame after frame, one sample for each channel.
    std::vector<std::int16_t> samples;

    std::int64_t Frames() const { return std::ssize(samples) / channels; }
};

/// A sound, held in memory decoded.
class AudioClip : public Asset {
    QZ_TYPE(AudioClip, Asset, "Engine.AudioClip")

public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds.
    float Length() const;
    /// The format of the file that it was made from.
    AudioType SourceType() const { return sourceType_; }
    /// None before Import and after destruction.
    const std::shared_ptr<const Waveform>& Data() const { return data_; }

    void Import(ByteView source) override;
    std::int64_t MemorySize() const override;

protected:
    void DestroyNow() override;

private:
    std::shared_ptr<const Waveform> data_;
    AudioType sourceType_ = AudioType::Unknown;
};

}  // namespace qz::engine
