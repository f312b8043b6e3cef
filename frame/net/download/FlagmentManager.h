#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "runtime/Reflection.h"

namespace qz {

/// One byte range of a file that is being downloaded.
class DownFlagment : public Object {
    QZ_TYPE(DownFlagment, Object, "QZFrame.DownFlagment")

public:
    DownFlagment(int index, int start, int size, int downloaded = 0)
        : mFlagmentIndex(index),
          mFlagmentSizeTotal(size),
          mStartRange(start),
          mEndRange(start + size - 1),
          mDownloadedCount(downloaded) {}

    const int mFlagmentIndex;
    const int mFlagmentSizeTotal;
    const int mStartRange;
    /// Inclusive.
    const int mEndRange;
    /// Raised only after the bytes have been written.
    std::atomic<int> mDownloadedCount;
    /// Whether a worker owns it. Guarded by the table's lock.
    bool Downloading = false;

    int getFlagmentSize() const { return mFlagmentSizeTotal; }
    int getDownloadCount() const { return mDownloadedCount; }
    void addDownloadCount(int count) { mDownloadedCount += count; }
    /// The offset in the file of the first byte that it lacks, and how many it lacks.
    int NextOffset() const { return mStartRange + mDownloadedCount; }
    int MissingCount() const { return mFlagmentSizeTotal - mDownloadedCount; }
};

/// The fragments of one download, which it hands out to the workers and saves to the progress file.
/// For any thread, once it has been built or read.
class FlagmentManager : public Object {
    QZ_TYPE(FlagmentManager, Object, "QZFrame.FlagmentManager")

public:
    FlagmentManager() = default;
    /// Throws ArgumentOutOfRangeException when there are bytes to split and `flagmentSize` is not positive.
    FlagmentManager(int fileSize, int flagmentSize);

    /// Makes every worker stop.
    std::atomic<bool> Exit = false;
    void close() { Exit = true; }

    int getFlagmentCount() const { return static_cast<int>(flagments_.size()); }
    /// None outside the list.
    std::shared_ptr<DownFlagment> getFlagmentAt(int index) const;
    /// The first that is idle and incomplete, now marked as downloading. None after close().
    std::shared_ptr<DownFlagment> fetchNextFlagment();
    void releaseFlagment(DownFlagment& fragment);
    int getDownloadingFlagmentCount() const;

    int getDownloadedCount() const;
    int getTotalSize() const;
    bool IsComplete() const { return getDownloadedCount() >= getTotalSize(); }
    /// In KiB per second: 0 at first, then measured anew at most once a second.
    int getNetworkSpeed();

    bool SerializeToFile(const std::string& path, int guid) const;
    /// Changes nothing unless the file has this identity and its fragments tile a file from offset 0.
    bool DeserializeFromFile(const std::string& path, int guid);

private:
    struct SpeedSample {
        int downloadedCount;
        double time;
        int speed;
    };

    std::vector<std::shared_ptr<DownFlagment>> flagments_;
    mutable std::mutex mutex_;
    std::optional<SpeedSample> lastSample_;
};

}  // namespace qz
