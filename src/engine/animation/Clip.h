#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One property of one node over time.
struct Track {
    enum class Property { Position, Rotation, EulerAngles, Scale, Opacity, Active };
    enum class Curve { Linear, Step, Smooth };

    /// The value at `time`, held before the first key and after the last. A rotation is the quaternion (x, y, z, w).
    glm::vec4 Sample(float time) const;

    std::string target;  ///< A child path, or the name of any descendant; empty for the animated node itself.
    Property property = Property::Position;
    Curve curve = Curve::Linear;
    std::vector<float> times;  ///< Seconds, rising; never empty.
    std::vector<glm::vec4> values;
};

/// A named motion: the bone tracks of a model's animation, or hand-written keys for a camera or a piece of UI.
struct Clip {
    /// "model/path:name" is a clip inside a model; any other path is the file assets/clips/<path>.json.
    /// Cached; null when there is no such clip. Throws `Error` when the file is malformed.
    static std::shared_ptr<const Clip> Load(std::string_view path);

    std::string name;
    float length = 0;   ///< Seconds.
    bool loop = false;  ///< Whether a `ClipPlayer` repeats it; an animator state decides for itself.
    std::vector<Track> tracks;
};

}  // namespace engine
