/*
 * Checks an encoded Ogg Vorbis file and keeps it in memory, without decoding it. Load goes through
 * a shared cache to Parse, which reads the channels and sample rate from the first page, walks all
 * pages by checksum, and takes the sample count from the last. Errors thrown by Parse are left to
 * the cache to report, and IsDamaged asks that same cache. DecodeWhole is the slower, separate
 * test that runs the real decoder over the kept bytes.
 */
#include "engine/audio/SoundClip.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/ResourceCache.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Offsets within an Ogg page, and within the Vorbis identification header that fills the first one.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kPageKind = 5;
constexpr std::size_t kSamplesSoFar = 6;
constexpr std::size_t kChecksum = 22;
constexpr std::size_t kSegmentCount = 26;
constexpr std::size_t kPageHeaderSize = 27;
// The first page has a 27-byte header and a single segment length, so its content starts at byte
// 28.
constexpr std::size_t kIdentification = 28;
constexpr std::size_t kChannels = kIdentification + 11;
constexpr std::size_t kSampleRate = kIdentification + 12;
constexpr unsigned char kLastPage = 4;

// The bytes 44 AC 00 00 give 0xAC44, which is 44100. The cast keeps bytes above 127 from turning
// negative; the caller makes sure that four bytes are there.
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

/// The checksum of an Ogg page: CRC-32 with the polynomial 0x04C11DB7, most significant bit first, from zero.
std::uint32_t PageChecksum(std::string_view page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = value << 1 ^ (value & 0x80000000u ? 0x04C11DB7u : 0);
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zeros.
        const auto byte = i >= kChecksum && i < kChecksum + 4 ? 0u : static_cast<unsigned char>(page[i]);
        crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xFF];
    }
    return crc;
}

/// Walks the pages; gives the offset of the last one, or none when a page is cut short, damaged or not the last
/// one of its stream at the end of the file.
std::optional<std::size_t> LastPage(std::string_view bytes) {
    std::size_t offset = 0;
    while (true) {
        const std::string_view rest = bytes.substr(offset);
        // The size is tested before any header field is read. An empty file fails here too.
        if (!rest.starts_with(kPageMark) || rest.size() < kPageHeaderSize) return std::nullopt;
        const std::size_t segments = static_cast<unsigned char>(rest[kSegmentCount]);
        if (rest.size() < kPageHeaderSize + segments) return std::nullopt;
        std::size_t size = kPageHeaderSize + segments;
        // The segment lengths add up to the content: two segments of 255 and 10 bytes make a page
        // of 27 + 2 + 255 + 10 = 294 bytes.
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(rest[kPageHeaderSize + i]);
        if (rest.size() < size || PageChecksum(rest.substr(0, size)) != LittleEndianAt(rest, kChecksum)) {
            return std::nullopt;
        }
        if (size == rest.size()) {
            // A file cut exactly between two pages passes every checksum; only the missing end
            // mark gives it away.
            if (!(static_cast<unsigned char>(rest[kPageKind]) & kLastPage)) return std::nullopt;
            return offset;
        }
        offset += size;
    }
}

ResourceCache<SoundClip>& Cache() {
    static ResourceCache<SoundClip> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view path) {
    return Cache().GetOrReport(path, [path]() -> std::shared_ptr<const SoundClip> {
        // A file that cannot be read gives null, while a damaged one throws out of Parse, which
        // lets the cache tell the two apart.
        auto bytes = Resources::Read(Resources::kSound, path);
        return bytes ? std::make_shared<SoundClip>(Parse(std::move(*bytes), path)) : nullptr;
    });
}

bool SoundClip::IsDamaged(std::string_view path) {
    return Cache().IsDamaged(path);
}

SoundClip SoundClip::Parse(std::string bytes, std::string_view path) {
    // The size test comes first, since it covers the channel and sample rate bytes read below.
    const bool isVorbis = bytes.size() > kSampleRate + 4 && bytes.starts_with(kPageMark) &&
                          bytes.compare(kIdentification, 7, "\1vorbis") == 0;
    SoundClip clip;
    if (isVorbis) {
        clip.channels = bytes[kChannels];
        clip.sampleRate = static_cast<int>(LittleEndianAt(bytes, kSampleRate));
    }
    // Anything that is not Vorbis still has zero channels and is refused here, as is a sample rate
    // too large for an int, which turns negative.
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) {
        throw Error(fmt::format("sounds/{}.ogg: not mono or stereo Ogg Vorbis", path));
    }
    const std::optional<std::size_t> lastPage = LastPage(bytes);
    if (!lastPage) throw Error(fmt::format("sounds/{}.ogg: cut short or damaged", path));
    clip.samples = LittleEndianAt(bytes, *lastPage + kSamplesSoFar);
    // For example, 66150 samples at 44100 a second last 1.5 seconds.
    clip.length = static_cast<float>(clip.samples) / static_cast<float>(clip.sampleRate);
    clip.path = path;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    clip.name = path.substr(path.rfind('/') + 1);
    // Moved last, because the lines above still read from these bytes.
    clip.bytes = std::move(bytes);
    return clip;
}

void SoundClip::DecodeWhole() const {
    int error = 0;
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               &error, nullptr),
        stb_vorbis_close);
    if (!file) throw Error(fmt::format("sounds/{}.ogg: cannot be decoded (error {})", path, error));
    std::vector<short> buffer(static_cast<std::size_t>(4096) * channels);
    std::int64_t decoded = 0;
    // The count is per channel, like `samples`, although the buffer size is given in single
    // shorts; zero ends the loop.
    while (const int count = stb_vorbis_get_samples_short_interleaved(file.get(), channels, buffer.data(),
                                                                      static_cast<int>(buffer.size()))) {
        decoded += count;
    }
    error = stb_vorbis_get_error(file.get());
    if (decoded < samples || error != VORBIS__no_error) {
        throw Error(
            fmt::format("sounds/{}.ogg: decodes to {} of its {} samples (error {})", path, decoded, samples, error));
    }
}

}  // namespace engine
