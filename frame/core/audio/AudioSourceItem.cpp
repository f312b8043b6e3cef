/*
 * Loads and starts the clip of a sound, and decides when that sound is over. An ordinary sound
 * starts in its load callback. Background music reuses its record: LoadMusic numbers each request,
 * retains the new asset and fades the old piece, then the callback of the awaited load ends the
 * fade, swaps the clip and releases the earlier asset.
 */
#include "frame/core/audio/AudioSourceItem.h"

#include "frame/assets/service/IAssetService.h"
#include "frame/core/audio/QZAudioPlayManager.h"
#include "frame/core/log/Log.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr float kFadeSeconds = 2;

void Release(std::shared_ptr<LoadedAsset>& handle) {
    if (const auto held = std::exchange(handle, nullptr)) held->Release();
}

}  // namespace

void AudioSourceItem::OnAudioClipLoadCB(const Clip& clip, const std::string&) {
    if (!Accepts(clip)) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

void AudioSourceItem::OnBgAudioClipLoadCB(const Clip& clip, const std::string&) {
    if (!Accepts(clip) || !audioPlayManager) return;
    audioPlayManager->backMusic = clip;
    // Comes before the swap, so that the new piece starts at its proper volume and not where the
    // fade had got to.
    EndMusicChange();
    if (!IsPlaying(clip->Name())) {
        audioSource->SetClip(clip);
        audioSource->Play();
    }
    Release(lastAudioLoadedAsset);
}

void AudioSourceItem::SetType(qz::QZAudioPlayManagerType type) {
    QZAudioPlayManagerType = type;
    audioSource->SetLoop(type == qz::QZAudioPlayManagerType::LOOP);
}

void AudioSourceItem::ApplySettings(float factor) {
    requestFactor_ = factor;
    audioSource->SetVolume(QZAudioPlayManager::GetSoundVolumeFunc(soundGroup) * factor);
    audioSource->SetMute(!QZAudioPlayManager::GetSoundEnabledFunc(soundGroup));
}

bool AudioSourceItem::IsPlaying(std::string_view clipName) const {
    return audioSource->IsPlaying() && EqualsIgnoreCase(audioSource->Clip()->Name(), clipName);
}

bool AudioSourceItem::IsOver() const {
    if (isForceStop || !audioSource) return true;
    // A music entry can hold the old, finished clip while the next one loads; the awaited load
    // keeps it from being removed then. A sound that has no clip yet is not over either.
    return QZAudioPlayManagerType == qz::QZAudioPlayManagerType::ONCE && awaitedLoad_ == 0 && audioSource->Clip() &&
           !audioSource->IsPlaying();
}

void AudioSourceItem::StartLoadAudioClip() {
    const std::string path = soundFileName.value_or("");
    if (path.empty()) return Log::Warn("audio path is not valid!{0}", path);
    const auto assets = Services::GetService<IAssetService>();
    if (!assets) return;
    const auto [bundlePath, assetName] = assets->GetAssetBundleName(path);
    if (isBackMusic) return LoadMusic(bundlePath, assetName);
    audioLoadedAsset =
        assets->LoadAsset<engine::AudioClip>(bundlePath, assetName, {this, &AudioSourceItem::OnAudioClipLoadCB});
}

void AudioSourceItem::LoadMusic(const std::string& bundlePath, const std::string& assetName) {
    awaitedLoad_ = ++loadCount_;
    const auto arrived = [this, load = loadCount_](const Clip& clip, const std::string& name) {
        // A second request made while load 1 is pending sets awaitedLoad_ to 2, so the arrival of
        // load 1 is ignored.
        if (load != awaitedLoad_) return;
        awaitedLoad_ = 0;
        OnBgAudioClipLoadCB(clip, name);
    };
    const auto handle =
        Services::GetService<IAssetService>()->LoadAsset<engine::AudioClip>(bundlePath, assetName, {this, arrived});
    if (!handle) return;
    if (handle != audioLoadedAsset) {
        // First, since it may be the very handle that is released next.
        handle->Retain();
        Release(lastAudioLoadedAsset);
        // Going from A to B and back to A, the last handle is A and the current one B; afterwards
        // B is last and A current, each still retained once.
        lastAudioLoadedAsset = std::exchange(audioLoadedAsset, handle);
    }
    if (lastAudioLoadedAsset && audioPlayManager->GetGameObject()->ActiveInHierarchy()) {
        fade_ = audioPlayManager->StartCoroutine(QZAudioPlayManager::FadeOut(audioSource, kFadeSeconds));
    }
}

void AudioSourceItem::EndMusicChange() {
    awaitedLoad_ = 0;
    if (!fade_) return;
    audioPlayManager->StopCoroutine(std::exchange(fade_, nullptr));
    // A stopped fade leaves the volume part-way down, so it is worked out anew from the group's
    // volume and the latest factor.
    if (audioSource) audioSource->SetVolume(QZAudioPlayManager::GetSoundVolumeFunc(soundGroup) * requestFactor_);
}

void AudioSourceItem::ReleaseMusic() {
    if (!isBackMusic) return;
    Release(lastAudioLoadedAsset);
    Release(audioLoadedAsset);
}

}  // namespace qz
