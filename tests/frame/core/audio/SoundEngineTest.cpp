/*
 * Plays steady clips through the sound engine and judges the result by the level of the captured
 * mix. Levels of sounds heard together add up, so one number tells which of them are playing and
 * how loudly. SoundEngine forwards requests to a QZAudioPlayManager below the "Sound" object, and
 * sounds given by path pass through the asset service first. Tests hold those loads back to place
 * a stop or another request in the middle, then call Heard to let them finish and read the level.
 */
#include "frame/core/audio/SoundEngine.h"

#include "engine/audio/AudioListener.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Sound.h"
#include "widgets/audio/AudioPlay.h"

namespace qz {
namespace {

using enum QZAudioPlayManagerType;
using test::SteadyClip;

/// Heard at the levels 80, 30 and 10.
const std::string kTheme = "Sfx/bgm1.wav", kBattle = "Sfx/bgm10.wav", kCoin = "Sfx/coin.wav";

class Sounds : public test::FrameworkTest {
protected:
    void SetUp() override {
        // The clips must be in the content before the base SetUp runs.
        content.Add(kTheme, test::SteadyWav(0.8f, 1))
            .Add(kBattle, test::SteadyWav(0.3f, 1))
            .Add(kCoin, test::SteadyWav(0.1f, 0.2f));
        FrameworkTest::SetUp();
        // Must exist before the engine is requested, because creating the engine throws without
        // it.
        root = engine::GameObject::Create("Sound", system->GetTransform());
        sound = InstanceManager::GetController<SoundEngine>();
        player = root->GetComponentInChildren<QZAudioPlayManager>();
        assets = Services::GetService<IAssetService>();
    }

    /// The level in the mix once the loads have ended, which takes no game time.
    int Heard() {
        // Also ends a HoldLoads, so a held request stays pending only until the next call of
        // Heard.
        assets->SetLoadConcurrency(true);
        EXPECT_TRUE(StepUntil([&] { return !assets->Loading(); }, 0));
        Step(2);
        return mix.Level();
    }
    void PlayTheme() {
        SoundEngine::PLAY_BGMUSIC(kTheme, true);
        ASSERT_EQ(Heard(), 80);
    }
    void HoldLoads() { assets->SetLoadConcurrency(false); }
    int SourceCount() const { return CountOf(player->GetComponents<engine::AudioSource>()); }
    std::shared_ptr<LoadedAsset> Handle(const std::string& name) {
        return assets->GetLoadedAsset("sfx.vessel3d", name);
    }

    test::MixCapture mix;
    Ref<engine::GameObject> root;
    Ref<SoundEngine> sound;
    Ref<QZAudioPlayManager> player;
    Ref<IAssetService> assets;
};

TEST_F(Sounds, AFinishCallbackRunsOnceAndNotAfterAStop) {
    int finished = 0;
    const auto count = [&](const Ref<engine::AudioSource>& source) { finished += source->Clip()->Name() == "coin"; };
    EXPECT_EQ(SoundEngine::PLAY_EFFECT(kCoin, ONCE, false, [](auto) { throw Exception("Broken"); }), 1u);
    EXPECT_EQ(SoundEngine::PLAY_EFFECT(kCoin, ONCE, false, count), 2u);
    // Three coins give 30, and stopping this one leaves 20. Its callback must stay silent, and the
    // one that throws is logged without keeping the next from running, so finished ends at 1.
    const auto stopped = SoundEngine::PLAY_EFFECT(kCoin, ONCE, false, count);
    EXPECT_EQ(Heard(), 30);
    sound->Stop(stopped);
    EXPECT_EQ(Heard(), 20);
    StepFor(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SourceCount(), 0);
    EXPECT_EQ(TakeLogs("Broken"), 1);
}

TEST_F(Sounds, StopsOneSoundByClipAndAllByPath) {
    const auto clip = SteadyClip(0.2f, 1);
    for (int i = 0; i < 2; ++i) {
        player->Play(clip, LOOP);
        SoundEngine::PLAY_EFFECT(kCoin, LOOP);
    }
    SoundEngine::PLAY_EFFECT("");
    EXPECT_EQ(TakeLogs("audio path is not valid!"), 1);
    // Two clips at 20 and two coins at 10 make 60. Stopping by clip ends one of the two and leaves
    // 40; pausing by path silences both coins and leaves 20.
    player->Stop(clip);
    EXPECT_EQ(Heard(), 40);
    player->Pause(kCoin, true);
    EXPECT_EQ(Heard(), 20);
    SoundEngine::STOP_EFFECT(kCoin);
    Step();
    EXPECT_EQ(SourceCount(), 2);
    player->PauseAll(true);
    // Sounds stopped while everything is paused fall silent but keep their sources; these go once
    // the pause is lifted.
    player->StopAll();
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(SourceCount(), 2);
    player->PauseAll(false);
    Step();
    EXPECT_EQ(SourceCount(), 0);
}

TEST_F(Sounds, GroupsHaveTheirOwnStoredVolumeAndSwitchOnEveryPlayer) {
    SoundEngine::PLAY_VOICE(SteadyClip(0.4f, 5));
    const auto other = sound->CreateAudioPlayManager("Other");
    other->Play(SteadyClip(0.2f, 5, "Wind"), ONCE, false, nullptr, SoundGroup::Sound, 0.5f);
    // Halves the voice from 40 to 20. With Wind at 20 * 0.5 = 10 the mix is 30, and raising Wind's
    // factor to 1 makes it 40.
    sound->SetSoundVolume(0.5f, SoundGroup::Voice);
    EXPECT_EQ(Heard(), 30);
    other->SetSoundVolumeFactor(1, "Wind");
    EXPECT_EQ(Heard(), 40);
    sound->EnableSound(false, SoundGroup::Sound);
    // Unlike EnableSound, which silences Wind on the other player, this leaves the running voice
    // at 20 and only refuses new ones, with id 0.
    SoundEngine::SetPlayEffectMusic(false, SoundGroup::Voice);
    EXPECT_EQ(SoundEngine::PLAY_EFFECT(kCoin) + SoundEngine::PLAY_VOICE(kCoin), 0u);
    EXPECT_EQ(Heard(), 20);
    EXPECT_EQ(InstanceManager::GetController<StorageController>()->getFloat("KEY_IS_SOUND_VOLUME_2"), 0.5f);
}

TEST_F(Sounds, MusicThatIsSwitchedOffIsRemembered) {
    sound->EnableMusic(false);
    SoundEngine::PLAY_BGMUSIC(kTheme, false);
    // This switch alone does not bring the music back; the remembered request starts when
    // EnableMusic is turned on again.
    SoundEngine::SetPlayBackMusic(true);
    EXPECT_EQ(Heard(), 0);
    sound->EnableMusic(true);
    SoundEngine::SetPlayBackMusic(false);
    EXPECT_EQ(Heard(), 80);
    // The clip lasts one second, so hearing it after another 1.5 shows that it loops.
    StepFor(1.5);
    EXPECT_EQ(Heard(), 80);
}

TEST_F(Sounds, OldMusicFadesWhileTheNewOneTakesThreeSecondsToLoad) {
    PlayTheme();
    const auto theme = Handle("bgm1");
    HoldLoads();
    SoundEngine::PLAY_BGMUSIC(kBattle, true);
    // The fade does not wait for the new clip: 80 has dropped to about 40 after one second and to
    // 0 by the third.
    StepFor(1);
    EXPECT_NEAR(mix.Level(), 40, 2);
    StepFor(2);
    EXPECT_EQ(mix.Level(), 0);
    EXPECT_EQ(Heard(), 30);
    EXPECT_EQ(theme->RefCount(), 0);
    EXPECT_EQ(Handle("bgm10")->RefCount(), 1);
}

TEST_F(Sounds, AStopDuringTheLoadStaysSilent) {
    PlayTheme();
    HoldLoads();
    SoundEngine::PLAY_BGMUSIC(kBattle, true);
    StepFor(0.5);
    // The load finishes later, inside Heard, and must not start the music that has been cancelled.
    SoundEngine::STOP_BGMUSIC();
    EXPECT_EQ(Heard(), 0);
}

TEST_F(Sounds, TheLatestMusicRequestWinsAndEachHandleIsReleasedOnce) {
    PlayTheme();
    HoldLoads();
    std::vector handles{Handle("bgm1")};
    for (const std::string name : {"bgm10", "coin", "bgm10"}) {
        SoundEngine::PLAY_BGMUSIC("Sfx/" + name, true);
        // Handles are collected for superseded requests too, including bgm10 twice. After the
        // player is destroyed each count must be exactly 0; any other value means a reference kept
        // or released twice.
        handles.push_back(Handle(name));
        StepFor(0.2);
    }
    SoundEngine::PLAY_BGMUSIC(kTheme, true);
    EXPECT_EQ(Heard(), 80);
    sound->DestroyAudioPlayManager(player);
    Step();
    for (const auto& handle : handles) EXPECT_EQ(handle->RefCount(), 0) << handle->AssetName;
}

TEST_F(Sounds, AMusicRequestIsNotLostWithAnEntryThatIsEnding) {
    PlayTheme();
    player->StopAll();
    SoundEngine::PLAY_BGMUSIC(kBattle, true);
    EXPECT_EQ(Heard(), 30);

    SoundEngine::STOP_BGMUSIC();
    SoundEngine::PLAY_BGMUSIC(kCoin, false);
    EXPECT_EQ(Heard(), 10);
    StepFor(0.3);

    // The clip ends almost at once, and its callback asks for new music while its own entry is
    // being finished.
    player->Play(SteadyClip(0.5f, 0.01f), ONCE, true, [](auto) { SoundEngine::PLAY_BGMUSIC(kTheme, true); });
    Step();
    EXPECT_EQ(Heard(), 80);
}

TEST_F(Sounds, TheSameMusicIsNotRestarted) {
    const auto clip = SteadyClip(0.5f, 5);
    const auto id = player->PlayBackMusic(clip);
    StepFor(1);
    // The same clip as a voice must not be mistaken for the music. The position near 1 then proves
    // that the music ran on.
    SoundEngine::PLAY_VOICE(clip);
    EXPECT_EQ(player->PlayBackMusic(clip), id);
    EXPECT_NEAR(player->GetComponent<engine::AudioSource>()->PlayPosition(), 1, 0.03);
}

TEST_F(Sounds, ANewEngineServesWidgetsAfterADisposalButNeedsTheSoundRoot) {
    PlayTheme();
    InstanceManager::RemoveTypeInstance<SoundEngine>();
    InstanceManager::GetController<SoundEngine>();
    engine::GameObject::Create()->AddComponent<AudioPlay>()->audioClip = SteadyClip(0.25f, 1);
    // Only the widget's clip at 25 is left, so disposing of the first engine has silenced the
    // theme at 80.
    EXPECT_EQ(Heard(), 25);
    EXPECT_EQ(root->GetComponents<engine::AudioListener>().size(), 1u);

    InstanceManager::RemoveTypeInstance<SoundEngine>();
    engine::DestroyImmediate(root);
    // Even a stop needs an engine, and none can be created once the root is gone.
    EXPECT_THAT([] { SoundEngine::STOP_BGMUSIC(); }, testing::ThrowsMessage<Exception>("找不到Sound根节点"));
}

}  // namespace
}  // namespace qz
