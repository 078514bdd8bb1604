/*
 * Registers the SoundSource component and, in the Present phase, advances its running instances
 * with whichever device is open then, possibly none.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

void RegisterAudioComponents() {
    Register<SoundSource>("SoundSource");
    FrameLoop::AddSystem(Phase::Present, [] { SoundSource::AdvanceAll(Time::RealDelta(), SoundDevice::Current()); });
}

}  // namespace engine
