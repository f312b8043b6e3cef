/*
 * Follows references from entry to entry. Add starts a decoding and queues it, Advance takes
 * finished ones in queue order, and AddReferences passes what they name back to Add until nothing
 * new turns up.
 */
#include "engine/assets/format/Prefetch.h"

#include "engine/platform/Workers.h"

namespace qz::engine {

void Prefetch::Add(const std::shared_ptr<BundleContent>& bundle, int place) {
    // An entry is noted before decoding starts, so entries that refer to each other in a circle
    // are queued once.
    if (!added_.emplace(bundle.get(), place).second) return;
    if (auto decoding = bundle->StartDecoding(place)) items_.push_back({bundle, std::move(decoding)});
}

bool Prefetch::Advance(bool wait) {
    while (finished_ < items_.size() && (wait || Workers::HasFinished(*items_[finished_].decoding))) {
        AddReferences(items_[finished_++]);
    }
    progress_ = std::max(progress_, static_cast<float>(finished_) / static_cast<float>(items_.size() + 1));
    return finished_ == items_.size();
}

// Taken by value because Add may grow `items_`, which would leave a reference into it dangling.
void Prefetch::AddReferences(Item item) {
    std::span<const Document::Reference> references;
    try {
        references = item.decoding->get().document.references;
    } catch (const std::exception&) {
        // The load that needs the entry meets the same failure, and reports it with its place.
    }
    for (const Document::Reference& reference : references) {
        const AssetAddress address = AssetAddress::Of(reference.path);
        const auto bundle = BundleContent::FindOpen(address.bundle, item.bundle.get());
        if (!bundle) continue;
        for (const int place : bundle->Index().Named(address.name)) Add(bundle, place);
    }
}

}  // namespace qz::engine
