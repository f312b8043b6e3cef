/*
 * Tests the audio mixer by comparing captured samples with levels worked out by hand. Steady clips
 * hold one value for their whole length, so the level of the mix is the sum of the sources' values
 * times their volumes, in hundredths. For the fixture's tests, a step of the engine yields 960
 * stereo frames, or 0.02 seconds. The device tests at the end use SDL drivers and real time
 * instead.
 */
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Sound.h"
#include "tests/support/TestContent.h"

namespace qz::engine {
namespace {

using test::SteadyClip;

Ref<AudioSource> Play(std::shared_ptr<AudioClip> clip) {
    const auto source = GameObject::Create()->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->Play();
    return source;
}

class Audio : public test::EngineTest {
protected:
    // There has to be an enabled listener for the sources to be heard at all.
    Ref<AudioListener> listener = GameObject::Create()->AddComponent<AudioListener>();
    test::MixCapture mix;
};

TEST_F(Audio, MixesSourcesByVolumeUntilTheyEnd) {
    // Sound must go on while game time stands still.
    Time::timeScale = 0;
    const auto brief = Play(SteadyClip(0.2f, 0.1f));
    const auto looping = Play(SteadyClip(0.6f, 0.05f));
    looping->SetLoop(true);
    looping->SetVolume(0.5f);
    Step(4);
    // 0.2 + 0.6 * 0.5 = 0.5. The 0.05 second clip has already wrapped around by now, after 0.08
    // seconds.
    EXPECT_EQ(mix.Level(), 50);
    EXPECT_EQ(mix.samples.size(), 4u * 960 * 2);
    Step(2);
    // Six steps are 0.12 seconds, past the end of the 0.1 second clip, so the looping 0.3 remains.
    EXPECT_EQ(mix.Level(), 30);
    EXPECT_FALSE(brief->IsPlaying());
    const auto loud = Play(SteadyClip(0.9f, 1));
    Step();
    // 0.9 + 0.3 would be 1.2; the mix is limited to full level.
    EXPECT_EQ(mix.Level(), 100);
    DestroyImmediate(loud);
    // Giving a playing source another clip stops it, hence the silence rather than a level of 10.
    looping->SetClip(SteadyClip(0.1f, 1));
    Step();
    EXPECT_EQ(mix.Level(), 0);
}

TEST_F(Audio, MutedOrUnheardGoesOnAndDisabledPauses) {
    const auto source = Play(SteadyClip(0.5f, 1));
    // Five steps of 0.02 seconds make the tenth.
    const auto expectAfterATenth = [&](int level, float position) {
        Step(5);
        EXPECT_EQ(mix.Level(), level);
        EXPECT_NEAR(source->PlayPosition(), position, 1e-4);
        EXPECT_TRUE(source->IsPlaying());
    };
    source->SetMute(true);
    expectAfterATenth(0, 0.1f);
    source->SetMute(false);
    // Unlike muting, disabling holds the position: it stays at 0.1 and goes on from there once
    // enabled.
    source->SetEnabled(false);
    expectAfterATenth(0, 0.1f);
    source->SetEnabled(true);
    expectAfterATenth(50, 0.2f);
    listener->SetEnabled(false);
    source->SetPlayPosition(0.7f);
    expectAfterATenth(0, 0.8f);
    // Play on a source that is already playing starts over, so the position is 0.1 and not 0.9.
    source->Play();
    expectAfterATenth(0, 0.1f);
}

TEST_F(Audio, ResamplesAndKeepsTheSidesApart) {
    const auto clip = New<AudioClip>();
    clip->Import(test::WavFile({0, -0.5f, 0.5f, 0}, 24000, 2));
    Play(clip);
    Step();
    // The clip's two stereo frames, (0, -0.5) and (0.5, 0), are at half the output rate. A frame
    // halfway between them, (0.25, -0.25), is put in, the last frame is held once more, and then
    // there is silence.
    EXPECT_THAT(std::span(mix.samples).first(10), testing::ElementsAre(0, -0.5, 0.25, -0.25, 0.5, 0, 0.5, 0, 0, 0));
}

TEST_F(Audio, APackedSourcePlaysItsClip) {
    test::TestContent()
        .Add("Sfx/Coin.wav", test::SteadyWav(0.8f, 0.5f))
        .Add("Sfx/Speaker.template.json", R"({"AudioSource": {"clip": "@Coin", "volume": 0.5}})")
        .Install();
    const auto speaker = Instantiate(test::OpenPackaged("sfx.vessel3d")->LoadAsset<GameObject>("Speaker"));
    Step();
    EXPECT_EQ(mix.Level(), 40);
    EXPECT_FLOAT_EQ(speaker->GetComponent<AudioSource>()->Clip()->Length(), 0.5f);
}

TEST_F(Audio, DamagedFilesAreRefusedOrPlayWhatIsThere) {
    const Bytes file = test::SteadyWav(0.5f, 0.01f);
    const auto clip = New<AudioClip>();
    // Nothing, part of the header, and a header without samples.
    for (const int size : {0, 10, 44}) EXPECT_THROW(clip->Import(ByteView(file).first(size)), InvalidDataException);
    // Flips one bit of the 44 byte header at a time. The import may either refuse the file or
    // accept it.
    for (int bit = 0; bit < 44 * 8; ++bit) {
        Bytes flipped = file;
        flipped[bit / 8] ^= 1 << (bit % 8);
        try {
            clip->Import(flipped);
        } catch (const InvalidDataException&) {
            continue;
        }
        // A damaged length field must not make the clip claim far more memory than the file could
        // fill.
        EXPECT_LE(clip->MemorySize(), 4 * std::ssize(file));
        // These sources keep looping while later variants are imported into the same clip; the
        // step after the loop then mixes them.
        Play(clip)->SetLoop(true);
    }
    Step();
}

/// On the real clock, with SDL's driver of that name.
void ExpectASoundToEnd(const char* driver, bool hasDevice) {
    // Has to be set before the mixer is first used, because SDL reads it when it picks its audio
    // driver.
    setenv("SDL_AUDIODRIVER", driver, 1);
    EXPECT_EQ(AudioMixer::Get().HasDevice(), hasDevice);
    GameObject::Create()->AddComponent<AudioListener>();
    const auto source = Play(SteadyClip(0.5f, 0.05f));
    // Gives up after 30,000 waits of at least a millisecond, so a sound that does not end fails
    // the test instead of hanging it.
    for (int waited = 0; waited < 30'000 && source->IsPlaying(); ++waited) {
        source->SetVolume(0.5f);
        // Without a device the frames have to move the sound along. With one, no frame is run,
        // which shows that the device pulls the mix by itself.
        if (!hasDevice) FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(source->IsPlaying());
    FrameLoop::Shutdown();
}

TEST(AudioDevice, PullsTheMixWithoutFrames) {
    ExpectASoundToEnd("dummy", true);
}

TEST(AudioDevice, MayBeMissing) {
    ExpectASoundToEnd("absent", false);
}

}  // namespace
}  // namespace qz::engine
