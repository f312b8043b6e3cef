#include "client/patch/PatchWriter.h"

#include <divsufsort.h>

#include "client/patch/PatchFormat.h"
#include "runtime/Exception.h"
#include "runtime/io/Compression.h"

namespace qz::patch {
namespace {

using Offset = std::int64_t;

/// A new alignment costs a control triple, so it must explain this many more bytes than the present one.
constexpr Offset kGainForNewAlignment = 8;

/// Finds the longest stretch of the old data with which a text begins.
class SuffixIndex {
public:
    struct Match {
        Offset start = 0;
        Offset length = 0;
    };

    explicit SuffixIndex(ByteView data) : data_(data), suffixes_(data.size()) {
        if (!data.empty() && divsufsort(data.data(), suffixes_.data(), static_cast<saidx_t>(data.size())) != 0)
            throw std::bad_alloc();
    }

    Match Longest(ByteView text) const {
        // The best match is a neighbour of the place where the text would sort, and a binary search meets both.
        Match best;
        for (std::size_t low = 0, high = suffixes_.size(); low < high;) {
            const std::size_t middle = (low + high) / 2;
            const ByteView suffix = data_.subspan(suffixes_[middle]);
            const auto [inSuffix, inText] = std::ranges::mismatch(suffix, text);
            if (inText - text.begin() > best.length) best = {suffixes_[middle], inText - text.begin()};
            if (inText == text.end()) break;
            if (inSuffix == suffix.end() || *inSuffix < *inText) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return best;
    }

private:
    ByteView data_;
    std::vector<saidx_t> suffixes_;
};

/// Covers the new data with stretches that nearly equal stretches of the old; their differences are mostly zero and
/// compress well. An alignment is the distance from a new position to its old one.
class Differ {
public:
    Differ(ByteView oldData, ByteView newData) : old_(oldData), new_(newData) {}

    Bytes Run() {
        const SuffixIndex index(old_);
        for (Offset position = 0; position < std::ssize(new_);) {
            const auto match = index.Longest(new_.subspan(position));
            if (match.length > CountEqual(position, match.length) + kGainForNewAlignment) {
                Realign(position, match.start - position);
            } else if (match.length <= kGainForNewAlignment) {
                ++position;
                continue;
            }
            position += match.length;
        }
        Emit(WorthwhileLength(start_, std::ssize(new_) - start_, 1, alignment_), std::ssize(new_), alignment_);
        return Assemble();
    }

private:
    bool IsEqual(Offset position, Offset alignment) const {
        const Offset oldPosition = position + alignment;
        return oldPosition >= 0 && oldPosition < std::ssize(old_) && old_[oldPosition] == new_[position];
    }

    Offset CountEqual(Offset from, Offset length) const {
        Offset count = 0;
        for (Offset position = from; position < from + length; ++position) count += IsEqual(position, alignment_);
        return count;
    }

    /// How far from `first`, going in `direction`, equal bytes lead unequal ones by the most.
    Offset WorthwhileLength(Offset first, Offset limit, int direction, Offset alignment) const {
        Offset best = 0;
        for (Offset length = 1, lead = 0, bestLead = 0; length <= limit; ++length) {
            lead += IsEqual(first + (length - 1) * direction, alignment) ? 1 : -1;
            if (lead <= bestLead) continue;
            bestLead = lead;
            best = length;
        }
        return best;
    }

    /// Ends the present stretch and begins one that reaches back from `position` as far as that pays.
    void Realign(Offset position, Offset alignment) {
        const Offset similar = WorthwhileLength(start_, position - start_, 1, alignment_);
        const Offset reach = WorthwhileLength(position - 1, position - start_ - similar, -1, alignment);
        Emit(similar, position - reach, alignment);
    }

    /// Writes `similar` bytes as differences, and the rest up to `end` as they are.
    void Emit(Offset similar, Offset end, Offset nextAlignment) {
        const Offset unrelated = end - start_ - similar;
        for (Offset i = start_; i < start_ + similar; ++i)
            diff_.push_back(static_cast<std::uint8_t>(new_[i] - old_[i + alignment_]));
        extra_.insert(extra_.end(), new_.begin() + (end - unrelated), new_.begin() + end);
        for (Offset value : {similar, unrelated, unrelated + nextAlignment - alignment_})
            AppendInteger(control_, value);
        start_ = end;
        alignment_ = nextAlignment;
    }

    Bytes Assemble() const {
        const Bytes blocks[] = {Bzip2(control_), Bzip2(diff_), Bzip2(extra_)};
        Bytes patch = ToBytes(kMagic);
        for (Offset value : {std::ssize(blocks[0]), std::ssize(blocks[1]), std::ssize(new_)})
            AppendInteger(patch, value);
        for (const Bytes& block : blocks) patch.insert(patch.end(), block.begin(), block.end());
        return patch;
    }

    ByteView old_;
    ByteView new_;
    /// Of the present stretch.
    Offset start_ = 0;
    Offset alignment_ = 0;
    Bytes control_;
    Bytes diff_;
    Bytes extra_;
};

}  // namespace

Bytes MakePatch(ByteView oldData, ByteView newData) {
    if (std::ssize(oldData) >= kSizeLimit || std::ssize(newData) >= kSizeLimit)
        throw ArgumentException("A file to patch must be smaller than 2 GiB.");
    return Differ(oldData, newData).Run();
}

}  // namespace qz::patch
