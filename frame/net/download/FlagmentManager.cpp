#include "frame/net/download/FlagmentManager.h"

#include <algorithm>
#include <bit>

#include "frame/core/io/BinaryStream.h"
#include "runtime/Clock.h"
#include "runtime/Numeric.h"

namespace qz {
namespace {

constexpr int kFormatVersion = 2;

/// None unless it is a sound fragment at this place of the table.
std::shared_ptr<DownFlagment> ReadFlagment(BinaryReader& reader, int expectedIndex, std::int64_t expectedStart) {
    const int index = reader.ReadInt32();
    const int size = reader.ReadInt32();
    const int start = reader.ReadInt32();
    const int end = reader.ReadInt32();
    const int done = reader.ReadInt32();
    const bool isInPlace = index == expectedIndex && start == expectedStart && end == expectedStart + size - 1;
    if (!isInPlace || size <= 0 || end == std::numeric_limits<int>::max() || done < 0 || done > size) return nullptr;
    return New<DownFlagment>(index, start, size, done);
}

}  // namespace

FlagmentManager::FlagmentManager(int fileSize, int flagmentSize) {
    if (fileSize > 0 && flagmentSize <= 0) throw ArgumentOutOfRangeException("The fragment size must be positive");
    for (int start = 0; start < fileSize; start = flagments_.back()->mEndRange + 1) {
        flagments_.push_back(New<DownFlagment>(getFlagmentCount(), start, std::min(flagmentSize, fileSize - start)));
    }
}

std::shared_ptr<DownFlagment> FlagmentManager::getFlagmentAt(int index) const {
    return index >= 0 && index < getFlagmentCount() ? flagments_[index] : nullptr;
}

std::shared_ptr<DownFlagment> FlagmentManager::fetchNextFlagment() {
    const std::scoped_lock lock(mutex_);
    if (Exit) return nullptr;
    for (const auto& fragment : flagments_) {
        if (fragment->Downloading || fragment->MissingCount() <= 0) continue;
        fragment->Downloading = true;
        return fragment;
    }
    return nullptr;
}

void FlagmentManager::releaseFlagment(DownFlagment& fragment) {
    const std::scoped_lock lock(mutex_);
    fragment.Downloading = false;
}

int FlagmentManager::getDownloadingFlagmentCount() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(flagments_, &DownFlagment::Downloading));
}

int FlagmentManager::getDownloadedCount() const {
    int count = 0;
    for (const auto& fragment : flagments_) count += fragment->getDownloadCount();
    return count;
}

int FlagmentManager::getTotalSize() const {
    return flagments_.empty() ? 0 : flagments_.back()->mEndRange + 1;
}

int FlagmentManager::getNetworkSpeed() {
    const std::scoped_lock lock(mutex_);
    const int count = getDownloadedCount();
    const double now = Clock::Seconds();
    if (!lastSample_) lastSample_ = {count, now, 0};
    if (const double elapsed = now - lastSample_->time; elapsed >= 1) {
        const int kibibytes = (count - lastSample_->downloadedCount) / 1024;
        lastSample_ = {count, now, Truncate(kibibytes / elapsed)};
    }
    return lastSample_->speed;
}

bool FlagmentManager::SerializeToFile(const std::string& path, int guid) const try {
    static_assert(std::endian::native == std::endian::little);
    std::vector<std::int32_t> words = {kFormatVersion, guid, getFlagmentCount()};
    for (const auto& fragment : flagments_) {
        words.insert(words.end(), {fragment->mFlagmentIndex, fragment->mFlagmentSizeTotal, fragment->mStartRange,
                                   fragment->mEndRange, fragment->getDownloadCount()});
    }
    // Written in place: between two saves only the counts change, and any mix of old and new ones is true.
    File file(path, File::Mode::Update);
    file.WriteAt(0, {reinterpret_cast<const std::uint8_t*>(words.data()), std::span(words).size_bytes()});
    file.Close();
    return true;
} catch (const IOException&) {
    return false;
}

bool FlagmentManager::DeserializeFromFile(const std::string& path, int guid) try {
    BinaryReader reader(OpenFileStream(path, FileMode::Open, FileAccess::Read));
    [[maybe_unused]] const int version = reader.ReadInt32();
    if (reader.ReadInt32() != guid) return false;
    const int count = reader.ReadInt32();
    if (count <= 0) return false;
    std::vector<std::shared_ptr<DownFlagment>> flagments;
    for (int index = 0; index < count; ++index) {
        auto fragment = ReadFlagment(reader, index, flagments.empty() ? 0 : flagments.back()->mEndRange + 1);
        if (!fragment) return false;
        flagments.push_back(std::move(fragment));
    }
    flagments_ = std::move(flagments);
    return true;
} catch (const IOException&) {
    return false;
}

}  // namespace qz
