#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An Ogg Vorbis sound. Loading reads its headers and walks its pages once, checking each one's size and checksum; it
/// is decoded when a device plays it. The decoder reads pages without their checksums, and plays a damaged page or a
/// file cut short up to the cut without a word, so that walk is what finds such a file.
struct SoundClip {
    /// The sound at assets/sounds/<path>.ogg, cached; null when there is no such file, or when the file is damaged,
    /// which is logged as an error, naming it, as it is first asked for. A damaged sound costs only itself.
    static std::shared_ptr<const SoundClip> Load(std::string_view path);
    /// Whether Load found the file there but damaged.
    static bool IsDamaged(std::string_view path);

    /// Reads the headers of an .ogg file's bytes and checks every page; `path` only names the result and any error.
    /// Throws `Error`, naming the file, when it is not whole, mono or stereo Ogg Vorbis.
    static SoundClip Parse(std::string bytes, std::string_view path);

    /// Decodes every sample, as a device would while playing it. Throws `Error`, naming the file, when the decoder
    /// fails or gives fewer samples than its last page promises.
    void DecodeWhole() const;

    std::string path;          ///< The resource path.
    std::string name;          ///< The last part of the path: the sound's id.
    std::int64_t samples = 0;  ///< For each channel, as the last page gives it.
    float length = 0;          ///< Seconds.
    int channels = 0;
    int sampleRate = 0;
    std::string bytes;  ///< The file, still encoded.
};

}  // namespace engine
