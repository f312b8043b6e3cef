#include "engine/net/AssetHandlers.h"

namespace qz::engine {

void DownloadHandlerTexture::CompleteContent() {
    auto texture = New<Texture2D>();
    texture->Import(Data());
    texture_ = std::move(texture);
}

void DownloadHandlerAssetBundle::CompleteContent() {
    bundle_ = AssetBundle::OpenFromMemory(TakeData());
    if (!bundle_) throw InvalidDataException("The response is not an asset bundle");
}

}  // namespace qz::engine
