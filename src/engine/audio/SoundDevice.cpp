/*
 * Plays voices through OpenAL, one source for each. Play picks a channel and either a whole
 * decoded buffer, shared through a map, or a stream that decodes as it goes. The sound itself
 * starts in Update, which also copies volume, pitch and position from the shared voice every time,
 * so its owner steers a sound by changing the voice. Update drops the channels whose voice has
 * stopped or run out. Open makes the context current before anything else runs, since each OpenAL
 * call works on the current context.
 */
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <vector>

#include "engine/platform/Preload.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

constexpr std::size_t kMaxChannels = 48;
constexpr float kSourceRadius = 2;  // Metres; a sound nearer than this fills both ears.
constexpr float kStreamFromSeconds = 5;
constexpr float kChunkSeconds = 0.25f;
// Eight chunks of 0.25 seconds hold 2 seconds of sound at normal pitch.
constexpr std::size_t kChunksQueued = 8;  // Outlasts the stall of a scene load.

SoundDevice* currentDevice = nullptr;

/// Turns a clip into 16-bit samples, a stretch at a time. Only mono sound can be placed in space.
class Decoder {
public:
    // The decoder reads straight from the clip's bytes without copying them, so the clip must
    // outlive it.
    Decoder(const SoundClip& clip, bool mono)
        : m_file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.bytes.data()),
                                        static_cast<int>(clip.bytes.size()), nullptr, nullptr),
                 stb_vorbis_close),
          m_channels(mono ? 1 : clip.channels),
          m_sampleRate(clip.sampleRate) {}

    /// Puts up to `seconds` more into the buffer; false when there was nothing left.
    bool Fill(ALuint buffer, float seconds, bool loop) {
        if (!m_file) return false;
        // A quarter second of stereo at 44100 takes 11025 * 2 = 22050 shorts.
        std::vector<short> samples(static_cast<std::size_t>(seconds * m_sampleRate) * m_channels);
        int count = Read(samples);
        // A loop rewinds only once nothing is left, so the last chunk before the seam may be
        // shorter than the others. A second empty read ends the sound, rather than trying forever.
        if (count == 0 && loop && stb_vorbis_seek_start(m_file.get())) count = Read(samples);
        if (count == 0) return false;
        // OpenAL copies the samples, so the local vector may go afterwards.
        alBufferData(buffer, m_channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     count * static_cast<int>(sizeof(short)), m_sampleRate);
        return true;
    }

private:
    // The decoder counts samples per channel; the result here counts single shorts, as the buffer
    // size needs.
    int Read(std::vector<short>& samples) {
        return m_channels * stb_vorbis_get_samples_short_interleaved(m_file.get(), m_channels, samples.data(),
                                                                     static_cast<int>(samples.size()));
    }

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_file;
    int m_channels;
    int m_sampleRate;
};

/// One OpenAL source, sounding one voice.
class Channel {
public:
    /// With no `whole` buffer the voice's clip is streamed.
    Channel(std::shared_ptr<const Voice> voice, ALuint whole) : m_voice(std::move(voice)) {
        alGenSources(1, &m_source);
        // Positions are relative to the listener, so a sound that is never placed stays at the
        // origin, at the listener's own head.
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (whole) {
            alSourcei(m_source, AL_BUFFER, static_cast<ALint>(whole));
            return;
        }
        m_stream = std::make_unique<Decoder>(*m_voice->clip, m_voice->spatial);
        alGenBuffers(kChunksQueued, m_chunks.data());
        m_freeChunks.assign(m_chunks.begin(), m_chunks.end());
    }

    // A copy would delete the same source and buffers a second time.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ~Channel() {
        // The source goes first, as OpenAL refuses to delete buffers that are still attached to
        // one.
        alDeleteSources(1, &m_source);
        if (m_stream) alDeleteBuffers(kChunksQueued, m_chunks.data());
    }

    // Streams and loops keep their channel, since their loss would be noticed for longer than that
    // of a short sound.
    bool CanGiveWay() const { return !m_stream && !m_voice->loop; }

    /// False once the voice is over.
    bool Update(const glm::vec3& listener, const glm::quat& toListener) {
        if (m_voice->stopped) return false;
        // OpenAL rejects a negative gain and a pitch of zero or less, hence the lower limits.
        alSourcef(m_source, AL_GAIN, std::max(m_voice->volume, 0.0f));
        alSourcef(m_source, AL_PITCH, std::max(m_voice->pitch, 0.001f));
        if (m_voice->spatial) Place(toListener * (m_voice->position - listener));

        ALint state = 0;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        // A streamed voice loops in the decoder instead; looping the source would repeat the
        // queued chunks.
        if (!m_stream) alSourcei(m_source, AL_LOOPING, m_voice->loop);
        // A whole buffer is started only from the initial state, so it plays once and is over when
        // it stops. A stream that ran dry has stopped as well, but is started again while chunks
        // are queued.
        const bool hasMore = m_stream ? QueueChunk() : state == AL_INITIAL;
        if (state != AL_PLAYING && hasMore) alSourcePlay(m_source);
        return state == AL_PLAYING || hasMore;
    }

private:
    void Place(const glm::vec3& offset) {
        alSource3f(m_source, AL_POSITION, offset.x, offset.y, -offset.z);  // OpenAL looks along -z.
        alSourcef(m_source, AL_SOURCE_RADIUS, kSourceRadius);
        alSourcef(m_source, AL_REFERENCE_DISTANCE, m_voice->fullVolumeDistance);
        alSourcef(m_source, AL_MAX_DISTANCE, m_voice->maxDistance);
    }

    /// Decodes at most one chunk, so that no frame pays for more; true while any are queued.
    bool QueueChunk() {
        ALint played = 0;
        alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &played);
        // Each buffer that has been played goes back to the free list, to be filled again.
        for (; played > 0; --played) alSourceUnqueueBuffers(m_source, 1, &m_freeChunks.emplace_back());
        if (!m_freeChunks.empty() && m_stream->Fill(m_freeChunks.back(), kChunkSeconds, m_voice->loop)) {
            alSourceQueueBuffers(m_source, 1, &m_freeChunks.back());
            m_freeChunks.pop_back();
        }
        // Fewer than eight free chunks means that at least one is still queued.
        return m_freeChunks.size() < kChunksQueued;
    }

    std::shared_ptr<const Voice> m_voice;
    ALuint m_source = 0;
    std::unique_ptr<Decoder> m_stream;
    std::array<ALuint, kChunksQueued> m_chunks{};
    std::vector<ALuint> m_freeChunks;
};

}  // namespace

struct SoundDevice::State {
    /// Zero for a clip that is long enough to be streamed.
    ALuint WholeBuffer(const std::shared_ptr<const SoundClip>& clip, bool spatial) {
        if (clip->length >= kStreamFromSeconds) return 0;
        // A mono clip has one buffer whether or not it is placed in space; a stereo clip can have
        // two, one for each use.
        const bool mono = spatial || clip->channels == 1;
        ALuint& buffer = buffers[{clip, mono}];
        if (!buffer) {
            alGenBuffers(1, &buffer);
            // The extra quarter second keeps rounding from cutting off the end: a clip of 1.5
            // seconds asks for 1.75 and gets what there is.
            Decoder(*clip, mono).Fill(buffer, clip->length + kChunkSeconds, false);
        }
        return buffer;
    }

    Preload preload;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Holding the clip in the key keeps it alive, so its address cannot pass to another clip while
    // the buffer exists.
    std::map<std::pair<std::shared_ptr<const SoundClip>, bool>, ALuint> buffers;
    std::list<Channel> channels;  ///< Oldest first.
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {
    currentDevice = this;
    m_state->preload.AddEach(Resources::kSound,
                             [this](const std::string& path) { m_state->WholeBuffer(SoundClip::Load(path), false); });
}

SoundDevice* SoundDevice::Current() {
    return currentDevice;
}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) return nullptr;
    state->context = alcCreateContext(state->device, nullptr);
    if (!state->context) {
        // State has no destructor of its own, so a failure here must close the device by hand.
        alcCloseDevice(state->device);
        return nullptr;
    }
    alcMakeContextCurrent(state->context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

SoundDevice::~SoundDevice() {
    currentDevice = nullptr;
    // Sources must release the buffers before these are deleted, and both need the context, which
    // goes after them.
    m_state->channels.clear();
    for (const auto& [key, buffer] : m_state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_state->context);
    alcCloseDevice(m_state->device);
}

void SoundDevice::Play(std::shared_ptr<const Voice> voice) {
    auto& channels = m_state->channels;
    if (channels.size() >= kMaxChannels) {
        const auto oldest = std::ranges::find_if(channels, &Channel::CanGiveWay);
        // When all 48 channels are streams or loops, the new voice is dropped.
        if (oldest == channels.end()) return;
        channels.erase(oldest);
    }
    // Looked up before the voice is moved into the channel, which would leave it null.
    const ALuint whole = m_state->WholeBuffer(voice->clip, voice->spatial);
    channels.emplace_back(std::move(voice), whole);
}

void SoundDevice::Update(const glm::vec3& position, const glm::quat& rotation) {
    const glm::quat toListener = glm::inverse(rotation);
    // The test does the work as well: it updates every channel, and removing one frees its source.
    m_state->channels.remove_if([&](Channel& channel) { return !channel.Update(position, toListener); });
}

}  // namespace engine
