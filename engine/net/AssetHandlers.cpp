/*
 * Turns a completed response body into a texture, sound or asset bundle, and reports an unsuitable
 * body by throwing.
 */
#include "engine/net/AssetHandlers.h"

namespace qz::engine {

void DownloadHandlerTexture::CompleteContent() {
    auto texture = New<Texture2D>();
    texture->Import(Data());
    // Stored only after the import, so an exception leaves Content empty.
    texture_ = std::move(texture);
}

void DownloadHandlerAudioClip::CompleteContent() {
    auto clip = New<AudioClip>();
    clip->Import(Data());
    if (audioType_ != AudioType::Unknown && audioType_ != clip->SourceType()) {
        throw InvalidDataException("The response is a sound of another format");
    }
    clip_ = std::move(clip);
}

void DownloadHandlerAssetBundle::CompleteContent() {
    // Moves the bytes out, so Data is empty from here on.
    bundle_ = AssetBundle::OpenFromMemory(TakeData());
    if (!bundle_) throw InvalidDataException("The response is not an asset bundle");
}

}  // namespace qz::engine
