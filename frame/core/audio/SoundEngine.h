#pragma once

#include "frame/core/audio/QZAudioPlayManager.h"
#include "frame/core/model/QZController.h"

namespace qz {

/// The sound controller: the stored switch and volume of each group, the "System" player and any further ones.
/// Creating it throws unless the system manager's object has a child "Sound". A result is the sound's id.
class SoundEngine : public QZController {
    QZ_TYPE(SoundEngine, QZController, "QZFrame.SoundEngine")

public:
    using Clip = QZAudioPlayManager::Clip;
    using FinishCallback = QZAudioPlayManager::FinishCallback;
    /// None stands for the remembered background music.
    using MusicPath = std::optional<std::string>;

    // For a group that is switched off these play nothing and return 0; the music's path is still remembered.
    static void PLAY_BGMUSIC(const MusicPath& soundPath, bool loop = true);
    static std::uint32_t PLAY_EFFECT(const std::string& soundPath,
                                     QZAudioPlayManagerType loopType = QZAudioPlayManagerType::ONCE,
                                     bool isBackMusic = false, FinishCallback finish = nullptr);
    static std::uint32_t PLAY_VOICE(const std::string& soundPath);
    static std::uint32_t PLAY_VOICE(Clip clip);

    static void STOP_BGMUSIC() { Instance()->stopBackgroundMusic(); }
    static void STOP_EFFECT(const std::string& soundPath) { Instance()->Stop(soundPath); }
    static void STOP_VOICE(std::uint32_t soundID) { Instance()->Stop(soundID); }
    /// Plays or stops the remembered music by the stored switch, whatever the argument.
    static void SetPlayBackMusic(bool isCan);
    static void SetPlayEffectMusic(bool isCan, SoundGroup group = SoundGroup::Sound) {
        Instance()->SaveSoundEnable(isCan, group);
    }

    bool GetSoundEnabled(SoundGroup group) const;
    float GetVolume(SoundGroup group) const;
    bool canPlayMusic() const { return GetSoundEnabled(SoundGroup::Music); }
    bool canPlaySoundDefaultGroup() const { return GetSoundEnabled(SoundGroup::Sound); }
    bool canPlayVoice() const { return GetSoundEnabled(SoundGroup::Voice); }
    bool GetMusicEnabled() const { return canPlayMusic(); }
    float GetMusicVolume() const { return GetVolume(SoundGroup::Music); }

    /// These only store a setting.
    void SaveSoundEnable(bool enable, SoundGroup group);
    void SaveVolume(float volume, SoundGroup group);
    /// These also apply it to the sounds of every player.
    void EnableSound(bool enable, SoundGroup group);
    void SetSoundVolume(float volume, SoundGroup group);
    void EnableMusic(bool enable) { EnableSound(enable, SoundGroup::Music); }
    void SetMusicVolume(float volume) { SetSoundVolume(volume, SoundGroup::Music); }

    std::uint32_t playBackgroundMusic(const MusicPath& soundPath, bool bLoop = true);
    /// Only remembers it.
    void setBackgroundMusic(const MusicPath& soundPath);
    void stopBackgroundMusic() { systemAudioPlayerManager->StopBackMusic(); }
    std::uint32_t playEffect(const std::string& soundPath,
                             QZAudioPlayManagerType loopType = QZAudioPlayManagerType::ONCE, bool isBackMusic = false,
                             FinishCallback finish = nullptr, SoundGroup group = SoundGroup::Sound);
    void Stop(std::uint32_t soundID) { systemAudioPlayerManager->Stop(soundID); }
    void Stop(const std::string& soundFileName) { systemAudioPlayerManager->Stop(soundFileName); }
    /// What widgets play clips through: always in the Sound group, without the callback, and returning 0.
    std::uint32_t onPlayAudioClip(const Clip& clip, QZAudioPlayManagerType type, bool backMusic,
                                  FinishCallback callback);

    Ref<engine::Transform> GetSoundRoot() const;
    Ref<QZAudioPlayManager> CreateAudioPlayManager(std::string name);
    void DestroyAudioPlayManager(Ref<QZAudioPlayManager> player);
    void initSound();
    /// Destroys every player.
    void Dispose() override;

protected:
    void OnConstructed() override;

private:
    static std::shared_ptr<SoundEngine> Instance();

    MusicPath mBackgroundMusicPath;
    Ref<QZAudioPlayManager> systemAudioPlayerManager;
    /// The system player is one of them.
    std::vector<Ref<QZAudioPlayManager>> audioPlayManagers;
};

}  // namespace qz
