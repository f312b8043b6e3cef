/*
 * Decodes a sound file held in memory into 16-bit samples. Import wraps the bytes in a MemoryFile,
 * which libsndfile reads through callbacks, then has Open create the decoder and ReadSamples drain
 * it. The finished waveform is shared as constant data, so a voice can keep playing it after the
 * clip lets go.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <mutex>

#include "runtime/Immortal.h"
#include "runtime/Numeric.h"

namespace qz::engine {
namespace {

constexpr sf_count_t kFramesPerRead = 4096;

/// Bytes in memory, as the file that libsndfile reads.
struct MemoryFile {
    ByteView bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    // The offset is clamped before it is added, which keeps the position between 0 and the length.
    // In a file of 100 bytes, 10 past the end gives 100, and -200 from the end gives 0.
    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).position = origin + std::clamp(offset, -origin, Length(file) - origin);
    }

    static sf_count_t Read(void* destination, sf_count_t wanted, void* file) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(file) - Tell(file));
        std::copy_n(Of(file).bytes.begin() + Tell(file), count, static_cast<std::uint8_t*>(destination));
        Of(file).position += count;
        return count;
    }
};

using Decoder = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

Decoder Open(MemoryFile& file, SF_INFO& info) {
    // The library keeps the outcome of opening in globals.
    static Immortal<std::mutex> mutex;
    // Held until the error text has been read too, since another thread's attempt could replace
    // it.
    const std::lock_guard lock(*mutex);
    // The missing callback is the one for writing. The decoder keeps the pointer to `file`, so the
    // caller's MemoryFile must outlive it.
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    Decoder decoder(sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
    if (!decoder) throw InvalidDataException(std::string("Not a sound file: ") + sf_strerror(nullptr));
    return decoder;
}

/// Reads to the end instead of trusting the length in the header.
std::vector<std::int16_t> ReadSamples(SNDFILE* decoder, int channels) {
    std::vector<std::int16_t> samples;
    std::vector<float> block(kFramesPerRead * channels);
    for (sf_count_t frames; (frames = sf_readf_float(decoder, block.data(), kFramesPerRead)) > 0;) {
        for (const float sample : std::span(block).first(frames * channels)) {
            // A sample of 0.5 becomes 16384. The mixer divides by the same 32768.
            samples.push_back(RoundToInt<std::int16_t>(sample * 32768));
        }
    }
    samples.shrink_to_fit();
    return samples;
}

AudioType TypeOfFormat(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_AIFF: return AudioType::Aiff;
        case SF_FORMAT_FLAC: return AudioType::Flac;
        case SF_FORMAT_MPEG: return AudioType::Mpeg;
        case SF_FORMAT_OGG: return AudioType::OggVorbis;
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX: return AudioType::Wav;
        default: return AudioType::Unknown;
    }
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Mark(ImportedFrom{".wav", ".ogg", ".mp3", ".flac", ".aif", ".aiff"});
}

float AudioClip::Length() const {
    return data_ ? static_cast<float>(data_->Frames()) / static_cast<float>(data_->frequency) : 0;
}

void AudioClip::Import(ByteView source) {
    MemoryFile file{source};
    SF_INFO info{};
    const Decoder decoder = Open(file, info);
    Waveform waveform{info.samplerate, info.channels, ReadSamples(decoder.get(), info.channels)};
    // With at least one frame in a waveform, the mixer can take a position modulo its length.
    // Throwing before the assignments leaves the clip's earlier data in place.
    if (waveform.samples.empty()) throw InvalidDataException("The sound file has no samples");
    data_ = std::make_shared<const Waveform>(std::move(waveform));
    sourceType_ = TypeOfFormat(info.format);
}

std::int64_t AudioClip::MemorySize() const {
    return data_ ? static_cast<std::int64_t>(std::span(data_->samples).size_bytes()) : 0;
}

void AudioClip::DestroyNow() {
    // Drops the clip's share only. The samples stay in memory while a voice still holds them.
    data_.reset();
    Asset::DestroyNow();
}

}  // namespace qz::engine
