#pragma once

#include <set>

#include "engine/assets/format/BundleContent.h"

namespace qz::engine {

/// Has the workers decode entries and, as their references become known, everything that they need. Loading them
/// while this lasts leaves only the making of objects to the main thread.
class Prefetch {
public:
    void Add(const std::shared_ptr<BundleContent>& bundle, int place);
    /// Whether everything has been decoded, or has failed to be.
    bool Advance(bool wait);
    /// Below 1, and never less than before.
    float Progress() const { return progress_; }

private:
    struct Item {
        std::shared_ptr<BundleContent> bundle;
        std::shared_ptr<BundleContent::Decoding> decoding;
    };

    void AddReferences(Item item);

    std::vector<Item> items_;
    std::set<std::pair<BundleContent*, int>> added_;
    std::size_t finished_ = 0;
    float progress_ = 0;
};

}  // namespace qz::engine
