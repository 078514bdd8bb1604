/*
 * Checks that sounds load, decode and end as they should without needing anything audible. Playing
 * is measured by stepping the app until the source falls silent and comparing real time with the
 * clip's length. The damaged-file test mounts a temporary folder and counts file accesses and
 * logged errors.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SoundTest : public EngineTest {
protected:
    // Gives up after five seconds, so a result of 5 or more means that the sound did not end by
    // itself. Real time is used because a test sets the time scale to 0.
    float SecondsUntilSilent() {
        const float start = Time::RealNow();
        while (source->IsPlaying() && Time::RealNow() - start < 5) app.Step();
        return Time::RealNow() - start;
    }

    SoundSource* source = Build(R"({"SoundSource": {"clip": "test/beep"}})")->Get<SoundSource>();
};

}  // namespace

TEST_F(SoundTest, ClipsKnowTheirNameAndLengthWithoutDecoding) {
    EXPECT_EQ(source->GetClip()->name, "beep");
    EXPECT_FLOAT_EQ(source->GetClip()->length, 0.5f);
    EXPECT_EQ(SoundClip::Load("test/none"), nullptr);
    // Only the four opening letters of an Ogg page, with no page behind them.
    EXPECT_THROW(SoundClip::Parse("OggS", "short"), Error);
}

// The decode is judged against the count that loading read from the last page, and not against a walk of its own.
TEST_F(SoundTest, AWholeDecodeMustReachTheSamplesThatTheLastPageGives) {
    SoundClip clip = SoundClip::Parse(*Resources::Read(Resources::kSound, "test/beep"), "test/beep");
    EXPECT_EQ(clip.samples, 11025);
    EXPECT_NO_THROW(clip.DecodeWhole());
    // The data stays as it was and only the expected count grows, to 11026, so the decode now
    // comes up one short.
    clip.samples += 1;
    try {
        clip.DecodeWhole();
        ADD_FAILURE() << "one sample short passed";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "sounds/test/beep.ogg: decodes to 11025 of its 11026 samples (error 0)");
    }
}

TEST_F(SoundTest, SoundsTakeTheirRealTimeWithNoDevice) {
    Time::SetScale(0);
    source->Play(1);
    // One second of delay and the half second of the clip.
    EXPECT_NEAR(SecondsUntilSilent(), 1.5f, 0.04f);
    source->SetPitch(0.5f);
    source->SetLoop(true);
    source->PlayOnce(source->GetClip());
    // Half the pitch stretches 0.5 s to 1 s. The loop setting must not hold for PlayOnce, while
    // Play below runs into the five-second limit.
    EXPECT_NEAR(SecondsUntilSilent(), 1, 0.04f);
    source->Play();
    EXPECT_GE(SecondsUntilSilent(), 5);
}

TEST_F(SoundTest, AHiddenSourceIsSilent) {
    source->Play();
    source->GetNode()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // An inactive node not only stops its sound but also refuses a new one.
    source->PlayOnce(source->GetClip());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, ADamagedFileIsReadAndNamedOnceAndSilencesOnlyItsSources) {
    const auto folder = std::filesystem::temp_directory_path() / ("parapet-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "sounds/test");
    std::ofstream(folder / "sounds/test/broken.ogg") << std::string(3000, 'x');
    Resources::Mount(folder.string());

    const int reads = Resources::AccessCount();
    std::vector<SoundSource*> broken;
    for (int i = 0; i < 3; ++i) {
        broken.push_back(Build(R"({"SoundSource": {"clip": "test/broken"}})")->Get<SoundSource>());
        // Another spelling by case must lead to the same remembered failure: six requests in all,
        // one file access and one error.
        EXPECT_EQ(SoundClip::Load("TEST/Broken"), nullptr);
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Resources::AccessCount(), reads + 1);
    EXPECT_TRUE(SoundClip::IsDamaged("test/broken"));
    EXPECT_EQ(engine::ErrorCount(), 1);

    app.Step();
    // Playing a source whose clip is damaged does nothing, and the intact source beside it still
    // sounds.
    for (SoundSource* each : broken) each->Play();
    source->Play();
    EXPECT_TRUE(std::ranges::none_of(broken, &SoundSource::IsPlaying));
    EXPECT_TRUE(source->IsPlaying());

    // A sound that is not there at all is a fault of the template, and logged as such.
    EXPECT_FALSE(SoundClip::IsDamaged("test/none"));
    Build(R"({"SoundSource": {"clip": "test/none"}})");
    // One error for the damaged file and one for the missing clip.
    expectedErrors = 2;
}
