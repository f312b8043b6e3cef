#pragma once

#include "engine/scene/GameObject.h"
#include "frame/core/audio/AudioSourceItem.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// A player: gives every sound an audio source and an id, from 1, and removes in each frame those that have ended or
/// been stopped. A sound named by its asset path starts when its clip arrives. SoundEngine makes the players.
class QZAudioPlayManager : public engine::Script {
    QZ_TYPE(QZAudioPlayManager, engine::Script, "QZFrame.QZAudioPlayManager")

public:
    using Clip = AudioSourceItem::Clip;
    using FinishCallback = AudioSourceItem::FinishCallback;

    /// The groups' settings, for every player. The sound engine sets both.
    static inline Delegate<float(SoundGroup)> GetSoundVolumeFunc;
    static inline Delegate<bool(SoundGroup)> GetSoundEnabledFunc;

    /// The clip last chosen as background music.
    Clip backMusic;

    /// The callback runs when the sound ends by itself. `isBackMusic` puts it in the Music group.
    std::uint32_t Play(Clip clip, QZAudioPlayManagerType type = QZAudioPlayManagerType::ONCE, bool isBackMusic = false,
                       FinishCallback onPlayFinishCallback = nullptr, SoundGroup group = SoundGroup::Sound,
                       float volumeFactor = 1);
    std::uint32_t Play(std::string soundFileName, QZAudioPlayManagerType type = QZAudioPlayManagerType::ONCE,
                       bool isBackMusic = false, FinishCallback onPlayFinishCallback = nullptr,
                       SoundGroup group = SoundGroup::Sound, float volumeFactor = 1);
    /// Replaces the background music, unless a clip of that name is playing. The latest request wins.
    std::uint32_t PlayBackMusic(Clip clip, QZAudioPlayManagerType type = QZAudioPlayManagerType::LOOP,
                                float volumeFactor = 1);
    /// The same; the old music fades while the new one loads.
    std::uint32_t PlayBackMusic(const std::string& soundFileName,
                                QZAudioPlayManagerType type = QZAudioPlayManagerType::LOOP, float volumeFactor = 1);
    void PreLoadAudioClip(const std::string& soundFileName);

    /// Only the first sound of that clip.
    void Stop(const Clip& clip);
    void Stop(const std::string& soundFileName);
    void Stop(std::uint32_t soundID);
    void StopAll();
    /// Silences the music at once and keeps its entry.
    void StopBackMusic();
    void Pause(const std::string& soundFileName, bool pause);
    void PauseAll(bool pause) { GetGameObject()->SetActive(!pause); }

    void SetSoundVolume(float volume, SoundGroup group);
    /// For the sounds whose clip has that name.
    void SetSoundVolumeFactor(float volumeFactor, const std::string& sfxName);
    void EnableSound(bool enable, SoundGroup group);

    /// False, with both empty, for an empty path.
    static bool SplitPath(const std::string& path, std::string& assetPath, std::string& assetName);
    /// Lowers the volume to 0, and puts it back when another clip takes over meanwhile.
    static Routine FadeOut(Ref<engine::AudioSource> source, float FadeTime);

protected:
    void OnDestroy() override { ForgetSounds(); }
    void OnDiscard() override { ForgetSounds(); }

private:
    void Update() override;

    AudioSourceItem& AddSound(QZAudioPlayManagerType type, bool isBackMusic, FinishCallback callback, SoundGroup group,
                              float volumeFactor);
    /// The entry of the background music, ready for a new request.
    AudioSourceItem& MusicEntry(QZAudioPlayManagerType type, float volumeFactor);
    /// Those whose source is live.
    std::vector<std::shared_ptr<AudioSourceItem>> Sounds() const;
    void Remove(std::uint32_t soundID);
    void ForgetSounds();

    std::uint32_t m_audioIdx = 0;
    OrderedMap<std::uint32_t, std::shared_ptr<AudioSourceItem>> m_audioSourceItems;
    std::vector<std::uint32_t> _toRemove;
};

}  // namespace qz
