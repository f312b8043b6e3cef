/*
 * Turns a request for assets into a selection of places in a bundle's content, then loads them
 * inside the call or through a request that first waits for its prefetch. Both ways share the
 * selection code, so they agree on what a name and a type match. A selection holds the content
 * itself, not the AssetBundle, so a load under way can go on after Close. Asking a closed bundle
 * throws before anything is selected.
 */
#include "engine/assets/AssetBundle.h"

#include <numeric>

#include "engine/assets/format/Prefetch.h"
#include "engine/platform/Workers.h"

namespace qz::engine {
namespace {

/// The entries of a bundle that a load is to give.
struct Selection {
    // Keeps the order of the places given. Asking for the type Scene drops every place, so a scene
    // cannot be loaded as an asset.
    static Selection Among(const std::shared_ptr<BundleContent>& bundle, std::vector<int> places, const Type& type) {
        std::erase_if(places, [&](int place) { return type == TypeOf<Scene>() || !bundle->Offers(place, type); });
        return {bundle, std::move(places), &type};
    }

    static Selection One(const std::shared_ptr<BundleContent>& bundle, std::string_view name, const Type& type) {
        Selection selection = Among(bundle, bundle->Index().Named(name), type);
        // The cut comes after the type filter. If a name has places 4 and 7 and only 7 offers the
        // type, 7 is loaded; cutting first would leave nothing.
        if (!selection.places.empty()) selection.places.resize(1);
        return selection;
    }

    static Selection All(const std::shared_ptr<BundleContent>& bundle, const Type& type) {
        std::vector<int> places(bundle->Index().Entries().size());
        std::iota(places.begin(), places.end(), 0);
        return Among(bundle, std::move(places), type);
    }

    LoadedObjects Load() const {
        LoadedObjects objects;
        for (const int place : places) {
            // Guarded one by one, so that an entry that throws does not cost the others. Entries
            // that fail or give null are left out, so the list can be shorter than places.
            Guarded([&] {
                if (auto object = bundle->Load(place, *type)) objects.push_back(std::move(object));
            });
        }
        return objects;
    }

    std::shared_ptr<BundleContent> bundle;
    std::vector<int> places;
    // Only the address is kept, so the type must outlive an asynchronous load.
    const Type* type = nullptr;
};

class Opening final : public AssetBundleCreateRequest {
public:
    Opening(std::string path, std::uint32_t crc)
        : content_(Workers::Run([path = std::move(path), crc] { return BundleContent::Read(path, crc); })) {}

private:
    bool Advance(bool wait) override {
        if (!wait && !Workers::HasFinished(content_)) return false;
        // The file is read on a worker, but the bundle is constructed here, on the main thread. An
        // exception from the worker comes out of get, and LoadOperation::Step then ends the
        // request with bundle_ still empty.
        bundle_ = New<AssetBundle>(content_.get());
        return true;
    }

    std::future<std::shared_ptr<BundleContent>> content_;
};

class Loading final : public AssetBundleRequest {
public:
    explicit Loading(Selection selection) : selection_(std::move(selection)) {
        for (const int place : selection_.places) prefetch_.Add(selection_.bundle, place);
    }

    float Progress() const override { return IsDone() ? 1 : prefetch_.Progress(); }

private:
    bool Advance(bool wait) override {
        if (!prefetch_.Advance(wait)) return false;
        // The selection is moved out, so the request's own hold on the content ends with this
        // load, even if a caller keeps the finished request for long.
        assets_ = std::exchange(selection_, {}).Load();
        prefetch_ = {};
        return true;
    }

    Selection selection_;
    Prefetch prefetch_;
};

// Serves both a path and bytes in memory. When reading or constructing throws, the result stays
// null.
std::shared_ptr<AssetBundle> OpenFrom(auto source, std::uint32_t crc) {
    std::shared_ptr<AssetBundle> bundle;
    Guarded([&] { bundle = New<AssetBundle>(BundleContent::Read(std::move(source), crc)); });
    return bundle;
}

}  // namespace

const std::shared_ptr<AssetBundle>& AssetBundleCreateRequest::GetBundle() {
    Wait();
    return bundle_;
}

const LoadedObjects& AssetBundleRequest::GetAllAssets() {
    Wait();
    return assets_;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, std::uint32_t crc) {
    return OpenFrom(path, crc);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFromMemory(Bytes file, std::uint32_t crc) {
    return OpenFrom(std::move(file), crc);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::OpenAsync(std::string path, std::uint32_t crc) {
    return New<Opening>(std::move(path), crc);
}

AssetBundle::AssetBundle(std::shared_ptr<BundleContent> content) : content_(std::move(content)) {
    SetName(content_->Index().Name());
    content_->Open();
}

void AssetBundle::Close() {
    // Emptied before the content closes, so a second Close, such as the one from DestroyNow, finds
    // nothing left to close.
    if (const auto content = std::exchange(content_, nullptr)) content->Close();
    MarkDestroyed();
}

std::shared_ptr<EngineObject> AssetBundle::LoadAsset(std::string_view name, const Type& type) const {
    const LoadedObjects objects = Selection::One(Content(), name, type).Load();
    return objects.empty() ? nullptr : objects.front();
}

LoadedObjects AssetBundle::LoadAllAssets(const Type& type) const {
    return Selection::All(Content(), type).Load();
}

LoadedObjects AssetBundle::LoadAssetWithSubAssets(std::string_view name, const Type& type) const {
    return Selection::Among(Content(), Content()->Index().OwnedBy(name), type).Load();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const Type& type) const {
    return New<Loading>(Selection::One(Content(), name, type));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const Type& type) const {
    return New<Loading>(Selection::All(Content(), type));
}

const std::shared_ptr<BundleContent>& AssetBundle::Content() const {
    if (!content_) throw InvalidOperationException("The bundle \"" + Name() + "\" has been closed");
    return content_;
}

}  // namespace qz::engine
