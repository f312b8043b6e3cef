/*
 * Keeps a map from id to sound entry, each with its own audio source, and drives them from request
 * to removal. Play makes a new entry through AddSound, while PlayBackMusic goes through
 * MusicEntry, which reuses the live music entry if there is one. Stopping by clip, path or id only
 * marks entries; Update collects the marked and finished ones and Remove runs the callback,
 * destroys the source and releases retained music. Volumes and switches come from two static
 * delegates, which must be set before the first sound is added.
 */
#include "frame/core/audio/QZAudioPlayManager.h"

#include "engine/scene/Time.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/log/Log.h"
#include "runtime/io/Path.h"

namespace qz {
namespace {

void ForceStop(AudioSourceItem& item) {
    // Only marks the entry; the next Update removes it. With the callback cleared, a sound stopped
    // this way does not report a finish.
    item.isForceStop = true;
    item.onPlayFinishCallback = nullptr;
}

std::string ClipName(const engine::AudioSource& source) {
    return source.Clip() ? source.Clip()->Name() : "";
}

}  // namespace

std::vector<std::shared_ptr<AudioSourceItem>> QZAudioPlayManager::Sounds() const {
    auto sounds = m_audioSourceItems.Values();
    std::erase_if(sounds, [](const auto& item) { return !item->audioSource; });
    return sounds;
}

std::uint32_t QZAudioPlayManager::Play(Clip clip, QZAudioPlayManagerType type, bool isBackMusic,
                                       FinishCallback onPlayFinishCallback, SoundGroup group, float volumeFactor) {
    AudioSourceItem& item = AddSound(type, isBackMusic, std::move(onPlayFinishCallback), group, volumeFactor);
    item.audioSource->SetClip(std::move(clip));
    item.audioSource->Play();
    return item.audioIdx;
}

std::uint32_t QZAudioPlayManager::Play(std::string soundFileName, QZAudioPlayManagerType type, bool isBackMusic,
                                       FinishCallback onPlayFinishCallback, SoundGroup group, float volumeFactor) {
    AudioSourceItem& item = AddSound(type, isBackMusic, std::move(onPlayFinishCallback), group, volumeFactor);
    item.soundFileName = std::move(soundFileName);
    item.StartLoadAudioClip();
    return item.audioIdx;
}

std::uint32_t QZAudioPlayManager::PlayBackMusic(Clip clip, QZAudioPlayManagerType type, float volumeFactor) {
    backMusic = std::move(clip);
    AudioSourceItem& item = MusicEntry(type, volumeFactor);
    // A clip of this name plays on from where it is. MusicEntry has already set its type and
    // undone any fade, and volumeFactor is not applied.
    if (backMusic && item.IsPlaying(backMusic->Name())) return item.audioIdx;
    item.audioSource->SetClip(backMusic);
    item.audioSource->SetPlayPosition(0);
    item.ApplySettings(volumeFactor);
    item.audioSource->Play();
    return item.audioIdx;
}

std::uint32_t QZAudioPlayManager::PlayBackMusic(const std::string& soundFileName, QZAudioPlayManagerType type,
                                                float volumeFactor) {
    AudioSourceItem& item = MusicEntry(type, volumeFactor);
    item.soundFileName = soundFileName;
    item.ApplySettings(volumeFactor);
    // The playing clip is recognised by name, so the path's stem is compared with it. MusicEntry
    // has already called off any earlier load, so music that plays on is not replaced by a late
    // arrival.
    if (!item.IsPlaying(Path::Stem(soundFileName))) item.StartLoadAudioClip();
    return item.audioIdx;
}

void QZAudioPlayManager::PreLoadAudioClip(const std::string& soundFileName) {
    std::string bundlePath, assetName;
    if (!SplitPath(soundFileName, bundlePath, assetName))
        return Log::Warn("PreLoadAudioClip path is not valid!{0}", soundFileName);
    Services::GetService<IAssetService>()->LoadAsset<engine::AudioClip>(bundlePath, assetName);
}

void QZAudioPlayManager::Stop(const Clip& clip) {
    for (const auto& item : Sounds()) {
        if (item->audioSource->Clip() == clip) return ForceStop(*item);
    }
}

void QZAudioPlayManager::Stop(const std::string& soundFileName) {
    for (const auto& [id, item] : m_audioSourceItems) {
        if (item->soundFileName == soundFileName) ForceStop(*item);
    }
}

void QZAudioPlayManager::Stop(std::uint32_t soundID) {
    if (const auto item = m_audioSourceItems.GetOr(soundID)) ForceStop(*item);
}

void QZAudioPlayManager::StopAll() {
    for (const auto& [id, item] : m_audioSourceItems) ForceStop(*item);
}

void QZAudioPlayManager::StopBackMusic() {
    for (const auto& item : Sounds()) {
        if (!item->isBackMusic) continue;
        // Stopped first, since EndMusicChange may raise a faded volume again. The entry is not
        // marked as force-stopped, so MusicEntry can reuse it, though one of type ONCE that holds
        // a clip is over at the next Update.
        item->audioSource->Stop();
        item->EndMusicChange();
        item->onPlayFinishCallback = nullptr;
    }
}

void QZAudioPlayManager::Pause(const std::string& soundFileName, bool pause) {
    for (const auto& item : Sounds()) {
        if (item->soundFileName == soundFileName) item->audioSource->SetEnabled(!pause);
    }
}

void QZAudioPlayManager::SetSoundVolume(float volume, SoundGroup group) {
    for (const auto& item : Sounds()) {
        // The entry's own factor is kept apart from the group's volume: factor 0.5 under volume
        // 0.8 gives 0.4.
        if (item->soundGroup == group) item->audioSource->SetVolume(item->volumeFactor * volume);
    }
}

void QZAudioPlayManager::SetSoundVolumeFactor(float volumeFactor, const std::string& sfxName) {
    for (const auto& item : Sounds()) {
        // Without the clip check, an empty name would match every source that has no clip. Unlike
        // IsPlaying, this comparison minds case.
        if (!item->audioSource->Clip() || ClipName(*item->audioSource) != sfxName) continue;
        item->volumeFactor = volumeFactor;
        item->audioSource->SetVolume(GetSoundVolumeFunc(item->soundGroup) * volumeFactor);
    }
}

void QZAudioPlayManager::EnableSound(bool enable, SoundGroup group) {
    for (const auto& item : Sounds()) {
        if (item->soundGroup == group) item->audioSource->SetMute(!enable);
    }
}

bool QZAudioPlayManager::SplitPath(const std::string& path, std::string& assetPath, std::string& assetName) {
    const bool isValid = !path.empty();
    std::tie(assetPath, assetName) =
        isValid ? ResourceUtil::GetAssetBundleName(path) : std::pair<std::string, std::string>();
    return isValid;
}

Routine QZAudioPlayManager::FadeOut(Ref<engine::AudioSource> source, float FadeTime) {
    const float startVolume = source->Volume();
    const std::string name = ClipName(*source);
    while (source && source->Volume() > 0 && !name.empty() && source->IsPlaying() && ClipName(*source) == name) {
        // The step is a share of the starting volume, so the fade is linear: from 0.8 over 2
        // seconds, a frame of 0.1 seconds takes off 0.04, and about 20 such frames reach 0.
        source->SetVolume(source->Volume() - startVolume * engine::Time::DeltaTime() / FadeTime);
        co_yield NextFrame();
    }
    // While the same clip is in place the volume stays down; EndMusicChange is what restores it
    // then.
    if (source && source->Clip() && ClipName(*source) != name) source->SetVolume(startVolume);
}

void QZAudioPlayManager::Update() {
    _toRemove.clear();
    for (const auto& [id, item] : m_audioSourceItems) {
        if (!item->IsOver()) continue;
        // So that music which a finish callback asks for does not take an entry that is about to go.
        item->isForceStop = true;
        // Ids are gathered first because Remove changes the map, and a finish callback may add
        // sounds to it.
        _toRemove.push_back(id);
    }
    for (const std::uint32_t id : _toRemove) Remove(id);
}

AudioSourceItem& QZAudioPlayManager::AddSound(QZAudioPlayManagerType type, bool isBackMusic, FinishCallback callback,
                                              SoundGroup group, float volumeFactor) {
    const auto item = New<AudioSourceItem>(isBackMusic ? SoundGroup::Music : group, this);
    item->audioSource = GetGameObject()->AddComponent<engine::AudioSource>();
    item->audioSource->playOnAwake = false;
    item->SetType(type);
    item->isBackMusic = isBackMusic;
    item->onPlayFinishCallback = std::move(callback);
    item->volumeFactor = volumeFactor;
    item->ApplySettings(volumeFactor);
    // Counting up before use makes the first id 1, which leaves 0 free to mean that nothing was
    // played.
    item->audioIdx = ++m_audioIdx;
    m_audioSourceItems.Add(item->audioIdx, item);
    return *item;
}

AudioSourceItem& QZAudioPlayManager::MusicEntry(QZAudioPlayManagerType type, float volumeFactor) {
    for (const auto& item : Sounds()) {
        // An entry marked for removal is passed over, so music requested right after StopAll gets
        // a new entry and id. Otherwise the id stays the same from piece to piece.
        if (!item->isBackMusic || item->isForceStop) continue;
        item->EndMusicChange();
        item->SetType(type);
        return *item;
    }
    return AddSound(type, true, nullptr, SoundGroup::Music, volumeFactor);
}

void QZAudioPlayManager::Remove(std::uint32_t soundID) {
    // None when an earlier callback has destroyed the player.
    const auto item = m_audioSourceItems.GetOr(soundID);
    if (!item) return;
    try {
        // The source is destroyed only after the callback, which receives it. The local shared
        // pointer keeps the entry alive even if the callback destroys the player.
        if (item->onPlayFinishCallback) item->onPlayFinishCallback(item->audioSource);
    } catch (const std::exception& error) {
        Log::Error(error);
    }
    engine::Destroy(item->audioSource);
    m_audioSourceItems.Remove(soundID);
    item->ReleaseMusic();
}

void QZAudioPlayManager::ForgetSounds() {
    // The map is emptied before the releases, so if both OnDestroy and OnDiscard run, the second
    // finds nothing left to release.
    for (const auto& [id, item] : std::exchange(m_audioSourceItems, {})) item->ReleaseMusic();
}

}  // namespace qz
