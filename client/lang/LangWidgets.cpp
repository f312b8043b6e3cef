#include "client/lang/LangWidgets.h"

#include "client/lang/LanguageModel.h"
#include "frame/core/log/Log.h"

namespace qz {

using namespace engine;

void LangText::Init() {
    if (FindComponent()) SwitchUpdate();
}

bool LangText::FindComponent() {
    if (!uiText) uiText = GetComponent<Text>();
    if (!uiRichText) uiRichText = GetComponent<WorldRichText>();
    if (!uiRichTextUI) uiRichTextUI = GetComponent<RichTextLabel>();
    return uiText || uiRichText || uiRichTextUI;
}

void LangText::SwitchUpdate() {
    SetText(LanguageHelper::GetText(key));
}

void LangText::SetText(const std::string& text) {
    for (const Ref<Text>& widget : std::array<Ref<Text>, 3>{uiText, uiRichText, uiRichTextUI}) {
        if (widget) widget->SetText(text);
    }
}

void LangImage::Init() {
    if (FindComponent()) SwitchUpdate();
}

bool LangImage::FindComponent() {
    if (!uiImage) uiImage = GetComponent<Image>();
    if (!uiRawImage) uiRawImage = GetComponent<RawImage>();
    return uiImage || uiRawImage;
}

void LangImage::SwitchUpdate() {
    if (_isDestroy) return;
    const std::string path = LanguageHelper::GetImage(imageName);
    if (!uiImage) {
        if (uiRawImage) Load<Texture>(path, {this, &LangImage::LoadRawImageComplete});
        return;
    }
    // One asset is loaded as one type: with both widgets the sprite's texture serves the raw image as well.
    _loadedAsset[1].Release();
    Load<Sprite>(path, {this, [this](const std::shared_ptr<Sprite>& sprite) {
                            LoadImageComplete(sprite);
                            if (uiRawImage) LoadRawImageComplete(sprite ? sprite->texture : nullptr);
                        }});
}

void LangImage::LoadImageComplete(const std::shared_ptr<Sprite>& sprite) {
    if (!_isDestroy && uiImage) uiImage->SetSprite(sprite);
}

void LangImage::LoadRawImageComplete(const std::shared_ptr<Texture>& texture) {
    if (!_isDestroy && uiRawImage) uiRawImage->SetTexture(texture);
}

void LangImage::ReleaseResource() {
    for (Slot& slot : _loadedAsset) slot.Release();
}

void LangImage::ClearImage() {
    ReleaseResource();
    LoadImageComplete(nullptr);
    LoadRawImageComplete(nullptr);
}

void LangImage::OnDestroy() {
    _isDestroy = true;
    ReleaseResource();
}

void LangImage::Slot::Release() {
    ++load;
    if (handle) std::exchange(handle, nullptr)->Release();
}

void LangImage::ReportMissing(const std::string& assetName) {
    Log::Error("LocalImage图片加载失败：" + assetName);
}

void LanguageUtility::RefreshLanguage(const Ref<Transform>& transform) {
    for (const auto& text : transform->GetComponentsInChildren<LangText>(true)) text->Init();
    for (const auto& image : transform->GetComponentsInChildren<LangImage>(true)) image->Init();
}

}  // namespace qz
