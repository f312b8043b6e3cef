/*
 * Checks whether a kind of sound may play, passes it to the system player, and stores a switch and
 * a volume for each sound group. Players read these settings through two static delegates when
 * they add a sound, while EnableSound and SetSoundVolume also push changes to the sounds already
 * there. OnConstructed runs initSound, which has to come before any playing, since it sets the
 * delegates and makes the system player.
 */
#include "frame/core/audio/SoundEngine.h"

#include "engine/audio/AudioListener.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "widgets/audio/QZPluginAudioPlayDelegate.h"

namespace qz {
namespace {

using enum QZAudioPlayManagerType;

std::shared_ptr<StorageController> Storage() {
    return InstanceManager::GetController<StorageController>();
}

}  // namespace

std::shared_ptr<SoundEngine> SoundEngine::Instance() {
    return InstanceManager::GetController<SoundEngine>();
}

void SoundEngine::PLAY_BGMUSIC(const MusicPath& soundPath, bool loop) {
    const auto self = Instance();
    if (self->canPlayMusic()) {
        self->playBackgroundMusic(soundPath, loop);
    } else {
        // The path is still remembered, so that SetPlayBackMusic can start this piece once music
        // is allowed.
        self->setBackgroundMusic(soundPath);
    }
}

std::uint32_t SoundEngine::PLAY_EFFECT(const std::string& soundPath, QZAudioPlayManagerType loopType, bool isBackMusic,
                                       FinishCallback finish) {
    const auto self = Instance();
    // A result of 0 means that nothing was played, as the players' ids start at 1. The finish
    // callback does not run in that case.
    return self->canPlaySoundDefaultGroup() ? self->playEffect(soundPath, loopType, isBackMusic, std::move(finish)) : 0;
}

std::uint32_t SoundEngine::PLAY_VOICE(const std::string& soundPath) {
    const auto self = Instance();
    return self->canPlayVoice() ? self->playEffect(soundPath, ONCE, false, nullptr, SoundGroup::Voice) : 0;
}

std::uint32_t SoundEngine::PLAY_VOICE(Clip clip) {
    const auto self = Instance();
    if (!self->canPlayVoice()) return 0;
    return self->systemAudioPlayerManager->Play(std::move(clip), ONCE, false, nullptr, SoundGroup::Voice);
}

void SoundEngine::SetPlayBackMusic(bool) {
    // The argument is not read. The choice rests on canPlayMusic alone, so whatever that depends
    // on must be up to date before this call. Passing std::nullopt picks the remembered path.
    if (Instance()->canPlayMusic()) {
        PLAY_BGMUSIC(std::nullopt, true);
    } else {
        STOP_BGMUSIC();
    }
}

bool SoundEngine::GetSoundEnabled(SoundGroup group) const {
    // A group with no saved value counts as enabled. The group's number is part of the lookup, so
    // renumbering SoundGroup would attach saved settings to other groups.
    return Storage()->getBool(StorageModel::KEY_IS_SOUND_ENABLED, true, static_cast<int>(group));
}

float SoundEngine::GetVolume(SoundGroup group) const {
    return Storage()->getFloat(StorageModel::KEY_IS_SOUND_VOLUME, 1, static_cast<int>(group));
}

void SoundEngine::SaveSoundEnable(bool enable, SoundGroup group) {
    Storage()->setBool(StorageModel::KEY_IS_SOUND_ENABLED, enable, static_cast<int>(group));
}

void SoundEngine::SaveVolume(float volume, SoundGroup group) {
    Storage()->setFloat(StorageModel::KEY_IS_SOUND_VOLUME, volume, static_cast<int>(group));
}

void SoundEngine::EnableSound(bool enable, SoundGroup group) {
    // Saved as well as pushed, because a sound added later reads its switch from storage through
    // GetSoundEnabledFunc.
    SaveSoundEnable(enable, group);
    for (const auto& player : audioPlayManagers) {
        if (player) player->EnableSound(enable, group);
    }
}

void SoundEngine::SetSoundVolume(float volume, SoundGroup group) {
    SaveVolume(volume, group);
    for (const auto& player : audioPlayManagers) {
        if (player) player->SetSoundVolume(volume, group);
    }
}

std::uint32_t SoundEngine::playBackgroundMusic(const MusicPath& soundPath, bool bLoop) {
    setBackgroundMusic(soundPath);
    // Yields 0 as long as no path has been given, since std::nullopt leaves mBackgroundMusicPath
    // as it was.
    return mBackgroundMusicPath ? systemAudioPlayerManager->PlayBackMusic(*mBackgroundMusicPath, bLoop ? LOOP : ONCE)
                                : 0;
}

void SoundEngine::setBackgroundMusic(const MusicPath& soundPath) {
    if (soundPath) mBackgroundMusicPath = soundPath;
}

std::uint32_t SoundEngine::playEffect(const std::string& soundPath, QZAudioPlayManagerType loopType, bool isBackMusic,
                                      FinishCallback finish, SoundGroup group) {
    return systemAudioPlayerManager->Play(soundPath, loopType, isBackMusic, std::move(finish), group);
}

std::uint32_t SoundEngine::onPlayAudioClip(const Clip& clip, QZAudioPlayManagerType type, bool, FinishCallback) {
    systemAudioPlayerManager->Play(clip, type);
    return 0;
}

Ref<engine::Transform> SoundEngine::GetSoundRoot() const {
    const auto root = SystemManager::getInstance()->GetTransform()->Find("Sound");
    // Throws instead of returning null, so callers use the result without a check.
    if (!root) throw Exception("找不到Sound根节点");
    return root;
}

Ref<QZAudioPlayManager> SoundEngine::CreateAudioPlayManager(std::string name) {
    const auto object = engine::GameObject::Create(std::move(name), GetSoundRoot());
    // Listed so that later changes of volume and switch reach this player too.
    return audioPlayManagers.emplace_back(object->AddComponent<QZAudioPlayManager>());
}

// Takes the Ref by value: a reference to an element of audioPlayManagers would no longer name this
// player after the erase, yet Destroy still needs it.
void SoundEngine::DestroyAudioPlayManager(Ref<QZAudioPlayManager> player) {
    if (!player) return;
    std::erase(audioPlayManagers, player);
    engine::Destroy(player->GetGameObject());
}

void SoundEngine::OnConstructed() {
    QZController::OnConstructed();
    initSound();
}

void SoundEngine::initSound() {
    // Both delegates are set before the system player is made, as AddSound calls them for every
    // new sound.
    QZAudioPlayManager::GetSoundVolumeFunc = {this, &SoundEngine::GetVolume};
    QZAudioPlayManager::GetSoundEnabledFunc = {this, &SoundEngine::GetSoundEnabled};
    if (!systemAudioPlayerManager) {
        GetSoundRoot()->GetGameObject()->GetOrAddComponent<engine::AudioListener>();
        systemAudioPlayerManager = CreateAudioPlayManager("System");
    }
    QZPluginAudioPlayDelegate::PlayAudioClipFunc = {this, &SoundEngine::onPlayAudioClip};
    if (!canPlayMusic()) stopBackgroundMusic();
}

void SoundEngine::Dispose() {
    QZController::Dispose();
    // The list is emptied before the loop starts, so the erase in DestroyAudioPlayManager cannot
    // disturb the iteration.
    for (const auto& player : std::exchange(audioPlayManagers, {})) DestroyAudioPlayManager(player);
    systemAudioPlayerManager = nullptr;
}

}  // namespace qz
