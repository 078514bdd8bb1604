#include "engine/audio/SoundClip.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/ResourceCache.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Offsets within an Ogg page, and within the Vorbis identification header that fills the first one.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kSamplesSoFar = 6;
constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kIdentification = 28;
constexpr std::size_t kChannels = kIdentification + 11;
constexpr std::size_t kSampleRate = kIdentification + 12;

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view path) {
    static ResourceCache<SoundClip> cache;
    return cache.Get(path, [path]() -> std::shared_ptr<const SoundClip> {
        auto bytes = Resources::Read(Resources::kSound, path);
        return bytes ? std::make_shared<SoundClip>(Parse(std::move(*bytes), path)) : nullptr;
    });
}

SoundClip SoundClip::Parse(std::string bytes, std::string_view path) {
    const bool isVorbis = bytes.size() > kSampleRate + 4 && bytes.starts_with(kPageMark) &&
                          bytes.compare(kIdentification, 7, "\1vorbis") == 0;
    SoundClip clip;
    if (isVorbis) {
        clip.channels = bytes[kChannels];
        clip.sampleRate = static_cast<int>(LittleEndianAt(bytes, kSampleRate));
    }
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) {
        throw Error(fmt::format("sounds/{}.ogg: not mono or stereo Ogg Vorbis", path));
    }
    const std::size_t lastPage = bytes.rfind(kPageMark, bytes.size() - kPageHeaderSize);
    clip.length = static_cast<float>(LittleEndianAt(bytes, lastPage + kSamplesSoFar)) / clip.sampleRate;
    clip.name = path.substr(path.rfind('/') + 1);
    clip.bytes = std::move(bytes);
    return clip;
}

}  // namespace engine
