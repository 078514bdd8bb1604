/*
 * Plays sounds through the static audio calls and the event bus, then asks the sound sources
 * whether they still play. The fixture swaps in a small sound table before the game starts, so the
 * title music and the effects share one three-second clip. Each test calls Start first and makes
 * its own emitter where it needs one; saved settings and extra asset folders have to be in place
 * before that call.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using Audio = AudioMusicManager;

class SoundServiceTest : public ProfileTest {
protected:
    SoundServiceTest() {
        // BG_out_music has to keep a row here, as the title scene plays it at start.
        ReplaceTable("allAudio", "name,path,volume\ndrone3s,test/drone3s,1\nBG_out_music,test/drone3s,1");
    }

    static engine::SoundSource* NewEmitter() { return engine::Node::Create("emitter")->Add<engine::SoundSource>(); }
    static bool IsMusicPlaying() { return engine::Scene::Find("Title")->Require<engine::SoundSource>()->IsPlaying(); }
};

TEST_F(SoundServiceTest, TitleMusicObeysTheSwitch) {
    Start();
    EXPECT_TRUE(IsMusicPlaying());
    // For both MUSIC and EFFECT, true means switched off.
    engine::EventBus::Send(EventName::MUSIC, true);
    engine::EventBus::Send(EventName::MUSICSTOP, false);
    EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(SoundServiceTest, TitleMusicStaysOffForAPlayerWhoSwitchedItOff) {
    Store().SetInt("Firstgame", 1);
    Store().SetInt("PlayerInfo_m_IsMusicClose", 1);
    Start();
    EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(SoundServiceTest, ALoopBegunWhileEffectsAreOffStartsWithThem) {
    Start();
    engine::SoundSource* emitter = NewEmitter();
    engine::EventBus::Send(EventName::EFFECT, true);
    // The loop is accepted but stays silent; the emitter has to be remembered so that switching
    // effects on can start it.
    Audio::PlayEffectByID("drone3s", emitter, 0, true);
    EXPECT_FALSE(emitter->IsPlaying());
    engine::EventBus::Send(EventName::EFFECT, false);
    EXPECT_TRUE(emitter->IsPlaying());
    Audio::StopEffectByID("drone3s");
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(SoundServiceTest, OnlyALongSoundThatWasCutShortIsRestarted) {
    Start();
    engine::SoundSource* emitter = NewEmitter();
    Audio::Play3DEffectByID("drone3s", emitter);
    Audio::PauseAllEffect();
    Audio::RecoverAllEffect();
    EXPECT_TRUE(emitter->IsPlaying());

    // The clip has run out by itself after 3.5 seconds, so the pause cuts nothing short and the
    // recovery has nothing to resume.
    Game().Wait(3.5f);
    Audio::PauseAllEffect();
    Audio::RecoverAllEffect();
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(SoundServiceTest, ATimedSoundLastsTwiceItsLoops) {
    Start();
    engine::SoundSource* emitter = NewEmitter();
    Audio::PlayEffectByIDSpecityTimes(emitter, "drone3s", 1);
    // One loop of a three-second clip lasts 1 x 2 x 3 = 6 seconds: it still plays at 5.8 and has
    // stopped by 6.2.
    Game().Wait(5.8f);
    EXPECT_TRUE(emitter->IsPlaying());
    Game().Wait(0.4f);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(SoundServiceTest, APausedGameStillPlaysSounds) {
    Start();
    engine::SoundSource* emitter = NewEmitter();
    engine::Time::SetScale(0);
    Audio::PlayEffectByID("drone3s", emitter);
    // A pitch that followed the time scale would be 0 here.
    EXPECT_EQ(emitter->Pitch(), 1);
}

TEST_F(SoundServiceTest, ADamagedClipCostsOnlyItselfAndIsNamedOnce) {
    const auto folder = std::filesystem::temp_directory_path() / ("parapet-sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "sounds/test");
    std::ofstream(folder / "sounds/test/garbage.ogg") << std::string(3000, 'x');
    options.application.assetFolders.push_back(folder);
    ReplaceTable("allAudio", "name,path,volume\ngarbage,test/garbage,1\ndrone3s,test/drone3s,1");
    Start();
    // The folder can go already, because the clips are read during Start; the decoding error
    // expected below proves it.
    std::filesystem::remove_all(folder);

    engine::SoundSource* emitter = NewEmitter();
    // Three plays of the clip add just one error to the one from decoding, which makes the two
    // counted below.
    for (int i = 0; i < 3; ++i) Audio::Play3DEffectByID("garbage", emitter);
    EXPECT_FALSE(emitter->IsPlaying());
    Audio::Play3DEffectByID("drone3s", emitter);
    EXPECT_TRUE(emitter->IsPlaying());
    ASSERT_EQ(Game().Errors().size(), 2);
    EXPECT_EQ(Game().Errors()[0], "sounds/test/garbage.ogg: not mono or stereo Ogg Vorbis");
    EXPECT_NE(Game().Errors()[1].find("clip is null !!! garbage"), std::string::npos) << Game().Errors()[1];
    expectedErrors = 2;
}

}  // namespace
}  // namespace game
