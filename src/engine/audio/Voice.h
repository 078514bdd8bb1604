#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/SoundClip.h"

namespace engine {

/// One playing of a clip. Its `SoundSource` writes it, and the `SoundDevice`, if there is one, reads it.
struct Voice {
    std::shared_ptr<const SoundClip> clip;
    bool loop = false;
    bool stopped = false;  ///< Cut short. A voice that just ends is left to play out on the device.
    float volume = 1;
    float pitch = 1;
    bool spatial = false;
    glm::vec3 position{0};
    float fullVolumeDistance = 1;
    float maxDistance = 100;
};

}  // namespace engine
