#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/RichTextLabel.h"
#include "frame/assets/resource/ResourceUtil.h"

namespace qz {

/// Shows the text of its key on the text widgets of its object.
class LangText : public engine::Script {
    QZ_TYPE(LangText, engine::Script, "QZClient.LangText")

public:
    static void Describe(TypeBuilder<LangText>& type) { type.Field("key", &LangText::key); }

    void Init();
    /// False when the object has no text widget.
    bool FindComponent();
    void SwitchUpdate();
    void SetText(const std::string& text);

    std::string key;

protected:
    void Awake() override { Init(); }

private:
    Ref<engine::Text> uiText;
    Ref<engine::WorldRichText> uiRichText;
    Ref<engine::RichTextLabel> uiRichTextUI;
};

/// Shows the current language's picture on the image and the raw image of its object; with both, the raw image
/// shows the texture of the image's sprite.
class LangImage : public engine::Script {
    QZ_TYPE(LangImage, engine::Script, "QZClient.LangImage")

public:
    static void Describe(TypeBuilder<LangImage>& type) { type.Field("imageName", &LangImage::imageName); }

    void Init();
    /// False when the object has neither widget.
    bool FindComponent();
    void SwitchUpdate();

    /// Replaces the load of the sprite, or for any other T that of the texture; the replaced one is not delivered.
    template <class T>
    void Load(const std::string& assetName, const SimpleAssetCallback<T>& action) {
        Slot& slot = _loadedAsset[std::same_as<T, engine::Sprite> ? 0 : 1];
        slot.Release();
        slot.handle = ResourceUtil::LoadAsset<T>(
            assetName, {this, [this, &slot, load = slot.load, assetName, action](const std::shared_ptr<T>& asset) {
                            if (_isDestroy || slot.load != load) return;
                            if (!asset) ReportMissing(assetName);
                            action(asset);
                        }});
    }
    void LoadImageComplete(const std::shared_ptr<engine::Sprite>& sprite);
    void LoadRawImageComplete(const std::shared_ptr<engine::Texture>& texture);
    void ReleaseResource();
    void ClearImage();

    std::string imageName;

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    /// What one widget shows or waits for.
    struct Slot {
        void Release();

        ResourceUtil::Handle handle;
        int load = 0;
    };

    static void ReportMissing(const std::string& assetName);

    Ref<engine::Image> uiImage;
    Ref<engine::RawImage> uiRawImage;
    std::array<Slot, 2> _loadedAsset;
    bool _isDestroy = false;
};

class LanguageUtility {
public:
    /// Applies the current language to every LangText and then every LangImage below, inactive ones too.
    static void RefreshLanguage(const Ref<engine::Transform>& transform);
};

}  // namespace qz
