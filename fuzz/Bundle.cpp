// A bundle file from the CDN: its archive and index, every asset that it offers, and its templates brought to life
// on a stage for a frame.

#include "engine/assets/AssetBundle.h"
#include "engine/assets/format/ContentError.h"
#include "engine/scene/GameObject.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;
using namespace qz::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input = fuzz::Input(data, size);
    const Ref<Transform>& stage = fuzz::Stage();
    fuzz::ForgetLogs();

    std::shared_ptr<AssetBundle> bundle;
    fuzz::Refusing<InvalidDataException>(
        [&] { bundle = AssetBundle::OpenFromMemory(Bytes(input.begin(), input.end())); });
    if (!bundle) return 0;
    LoadedObjects assets;
    fuzz::Refusing<ContentException>([&] { assets = bundle->LoadAllAssets(); });
    std::vector<Ref<GameObject>> made;
    for (const auto& asset : assets) {
        if (const auto original = Cast<GameObject>(asset))
            made.push_back(Instantiate(Ref<GameObject>(original), stage));
    }
    fuzz::Engine().Step();
    for (const Ref<GameObject>& object : made) Destroy(object);
    bundle->Close();
    fuzz::Engine().Step();
    return 0;
}
