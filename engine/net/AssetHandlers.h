#pragma once

// Download handlers that make an asset of the body. A body that is no such asset fails the request.

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/net/DownloadHandler.h"
#include "engine/render/Texture.h"

namespace qz::engine {

/// Decodes a PNG or JPEG file, whose bytes stay readable as Data.
class DownloadHandlerTexture : public DownloadHandlerBuffer {
    QZ_TYPE(DownloadHandlerTexture, DownloadHandlerBuffer, "Engine.DownloadHandlerTexture")

public:
    void CompleteContent() override;
    /// None until the request has succeeded.
    const std::shared_ptr<Texture2D>& Content() const { return texture_; }

private:
    std::shared_ptr<Texture2D> texture_;
};

/// Decodes a sound file of the given format; Unknown accepts any.
class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
    QZ_TYPE(DownloadHandlerAudioClip, DownloadHandlerBuffer, "Engine.DownloadHandlerAudioClip")

public:
    explicit DownloadHandlerAudioClip(AudioType audioType) : audioType_(audioType) {}

    void CompleteContent() override;
    /// None until the request has succeeded.
    const std::shared_ptr<AudioClip>& Content() const { return clip_; }

private:
    AudioType audioType_;
    std::shared_ptr<AudioClip> clip_;
};

/// Opens the body as a bundle, which its receiver closes.
class DownloadHandlerAssetBundle : public DownloadHandlerBuffer {
    QZ_TYPE(DownloadHandlerAssetBundle, DownloadHandlerBuffer, "Engine.DownloadHandlerAssetBundle")

public:
    void CompleteContent() override;
    /// None until the request has succeeded.
    const std::shared_ptr<AssetBundle>& Content() const { return bundle_; }

private:
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace qz::engine
