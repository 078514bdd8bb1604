#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An Ogg Vorbis sound. Loading reads only its headers; it is decoded when a device plays it.
struct SoundClip {
    /// The sound at assets/sounds/<path>.ogg, cached; null when there is no such file.
    /// Throws `Error`, naming the file, when it is not Ogg Vorbis.
    static std::shared_ptr<const SoundClip> Load(std::string_view path);

    /// Reads the headers of an .ogg file's bytes; `path` only names the result and any error.
    static SoundClip Parse(std::string bytes, std::string_view path);

    std::string name;  ///< The last part of the path: the sound's id.
    float length = 0;  ///< Seconds.
    int channels = 0;
    int sampleRate = 0;
    std::string bytes;  ///< The file, still encoded.
};

}  // namespace engine
