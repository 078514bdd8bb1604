#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SoundTest : public EngineTest {
protected:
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
    EXPECT_THROW(SoundClip::Parse("OggS", "short"), Error);
}

TEST_F(SoundTest, SoundsTakeTheirRealTimeWithNoDevice) {
    Time::SetScale(0);
    source->Play(1);
    EXPECT_NEAR(SecondsUntilSilent(), 1.5f, 0.04f);
    source->SetPitch(0.5f);
    source->SetLoop(true);
    source->PlayOnce(source->GetClip());
    EXPECT_NEAR(SecondsUntilSilent(), 1, 0.04f);
    source->Play();
    EXPECT_GE(SecondsUntilSilent(), 5);
}

TEST_F(SoundTest, AHiddenSourceIsSilent) {
    source->Play();
    source->GetNode()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOnce(source->GetClip());
    EXPECT_FALSE(source->IsPlaying());
}
