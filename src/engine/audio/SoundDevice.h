#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/audio/Voice.h"

namespace engine {

/// The loudspeakers. Long clips are decoded a little at a time as they play; short ones once, ahead.
class SoundDevice {
public:
    /// The game is heard for as long as the result is kept. Null when the machine has no sound device.
    static std::unique_ptr<SoundDevice> Open();
    /// The open device, or null.
    static SoundDevice* Current();
    ~SoundDevice();

    /// Starts the voice and follows its changes. With every channel busy, the oldest short sound gives way.
    void Play(std::shared_ptr<const Voice> voice);
    /// Call once a frame, with the listener's pose.
    void Update(const glm::vec3& position, const glm::quat& rotation);

private:
    struct State;
    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

}  // namespace engine
