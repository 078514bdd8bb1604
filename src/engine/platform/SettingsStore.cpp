#include "engine/platform/SettingsStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/SaveFile.h"

namespace engine {
namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(500);

/// A number, towards zero and within the range of an int.
std::optional<int> WholeOf(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(number), kLeast, kMost));
}

std::optional<int> WholeOf(const Setting& stored) {
    if (const float* real = std::get_if<float>(&stored)) return WholeOf(*real);
    const auto* text = std::get_if<std::string>(&stored);
    if (!text) return std::nullopt;
    if (const auto whole = ParseInt(*text)) return whole;
    const auto real = ParseFloat(*text);
    return real ? WholeOf(*real) : std::nullopt;
}

std::optional<float> RealOf(const Setting& stored) {
    if (const int* whole = std::get_if<int>(&stored)) return static_cast<float>(*whole);
    const auto* text = std::get_if<std::string>(&stored);
    return text ? ParseFloat(*text) : std::nullopt;
}

std::optional<std::string> TextOf(const Setting& stored) {
    if (const int* whole = std::get_if<int>(&stored)) return ToText(*whole);
    if (const float* real = std::get_if<float>(&stored)) return ToText(*real);
    if (const auto* text = std::get_if<std::string>(&stored)) return *text;
    return std::nullopt;
}

/// Writes on a thread of its own. Frames that queue up are merged, so the file always holds the state after some
/// whole frame.
class SaveWriter {
public:
    explicit SaveWriter(std::unique_ptr<SaveFile> file) : m_file(std::move(file)), m_thread([this] { Work(); }) {}
    ~SaveWriter() { Finish(); }

    /// With `keepAsFound`, the file is copied as it stands before these changes, or anything later, are written.
    void Submit(SettingChanges changes, bool keepAsFound) {
        const std::lock_guard lock(m_mutex);
        changes.merge(m_queued);  // Keeps the newer value of a key that both have.
        m_queued = std::move(changes);
        m_keepAsFound |= keepAsFound;
        m_wake.notify_one();
    }

    /// Hands these changes to the disk at once, even while writes fail, and waits for that try. With nothing to write,
    /// the try is a write all the same, so that it finds out whether the disk takes one. Gives why it failed.
    std::optional<WriteTrouble> WriteNow(SettingChanges changes, bool keepAsFound) {
        std::unique_lock lock(m_mutex);
        changes.merge(m_queued);
        m_queued = std::move(changes);
        m_keepAsFound |= keepAsFound;
        const std::uint64_t ticket = ++m_asked;
        m_wake.notify_one();
        m_tried.wait(lock, [&] { return m_answered >= ticket; });
        return m_failure;
    }

    /// Logs a failure once, when it begins, and where the save as it was found is kept. Called on the frame's
    /// thread, which owns the log.
    void Report() {
        const std::lock_guard lock(m_mutex);
        if (m_failure && !m_reported) {
            LogError(fmt::format("progress cannot be saved to {}: {}; the game keeps trying", m_file->Path(),
                                 m_failure->reason));
        }
        m_reported = m_failure.has_value();
        if (m_keptAs && !m_keptAs->empty()) {
            LogWarning(fmt::format("the save as it was found is kept as {}", *m_keptAs));
        }
        m_keptAs.reset();
    }

    std::optional<WriteTrouble> Trouble() {
        const std::lock_guard lock(m_mutex);
        return m_failure;
    }

    /// Makes a last try at what is queued; false when that fails.
    bool Finish() {
        if (m_thread.joinable()) {
            {
                const std::lock_guard lock(m_mutex);
                m_finishing = true;
            }
            m_wake.notify_one();
            m_thread.join();
        }
        return m_queued.empty();
    }

private:
    void Work() {
        std::unique_lock lock(m_mutex);
        for (bool last = false; !last;) {
            const auto isAsked = [this] { return m_asked > m_answered; };
            if (m_failure) {
                m_wake.wait_for(lock, kRetryPause, [&] { return m_finishing || isAsked(); });
            } else {
                m_wake.wait(lock, [&] { return m_finishing || !m_queued.empty() || isAsked(); });
            }
            last = m_finishing;
            if (m_queued.empty() && !isAsked()) continue;
            const std::uint64_t asked = m_asked;
            SettingChanges changes = std::exchange(m_queued, {});
            const bool keep = std::exchange(m_keepAsFound, false);
            lock.unlock();
            const auto kept = keep ? m_file->KeepAsFound() : std::nullopt;
            auto failure =
                keep && !kept ? std::optional(WriteTrouble{
                                    .reason = "a copy of the save as it was found cannot be made in " + m_file->Path()})
                              : m_file->Write(changes);
            lock.lock();
            m_keepAsFound |= keep && !kept;
            if (kept) m_keptAs = kept;
            if (failure) m_queued.merge(changes);
            m_failure = std::move(failure);
            m_answered = asked;
            m_tried.notify_all();
        }
        // Nobody is left waiting for a try.
        m_answered = m_asked;
        m_tried.notify_all();
    }

    std::unique_ptr<SaveFile> m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_tried;  ///< After a try that `WriteNow` may be waiting for.
    std::uint64_t m_asked = 0;        ///< Tries asked for by `WriteNow`.
    std::uint64_t m_answered = 0;     ///< The last of them that has been made.
    SettingChanges m_queued;
    std::optional<WriteTrouble> m_failure;
    bool m_reported = false;
    bool m_keepAsFound = false;
    std::optional<std::string> m_keptAs;  ///< Not yet logged.
    bool m_finishing = false;
    std::thread m_thread;
};

}  // namespace

struct SettingsStore::State {
    template <class T>
    const T* Find(std::string_view key) const {
        const Setting* setting = Found(key);
        return setting ? std::get_if<T>(setting) : nullptr;
    }

    const Setting* Found(std::string_view key) const {
        const auto found = settings.find(key);
        return found == settings.end() ? nullptr : &found->second;
    }

    /// A value of another type than the one asked for: `read` is what it was read as, none when it could not be.
    void Note(std::string_view key, const Setting& stored, std::optional<std::string> read, std::string_view fallback) {
        if (!noted.emplace(key).second) return;
        // One copy holds them all: each such value is read before it is written over.
        if (noted.size() == 1) keepAsFound = true;
        const std::string shown = Describe(stored);
        LogWarning(
            read ? fmt::format("the stored {} is {}, which is read as {}", key, shown, *read)
                 : fmt::format("the stored {} is {}, which cannot be read, so it counts as {}", key, shown, fallback));
    }

    static std::string Describe(const Setting& stored) {
        if (const int* whole = std::get_if<int>(&stored)) return "the integer " + ToText(*whole);
        if (const float* real = std::get_if<float>(&stored)) return "the number " + ToText(*real);
        if (const auto* text = std::get_if<std::string>(&stored)) return fmt::format("the text \"{}\"", *text);
        return std::get<UnreadableSetting>(stored).shown;
    }

    void Set(std::string_view key, Setting value) {
        const auto found = settings.find(key);
        if (found != settings.end() && found->second == value) return;
        changes[std::string(key)] = settings[std::string(key)] = std::move(value);
    }

    Settings settings;
    SettingChanges changes;
    std::unique_ptr<SaveWriter> writer;
    std::set<std::string, std::less<>> noted;  ///< Keys whose values have been logged as of another type.
    bool keepAsFound = false;                  ///< The first such value has been read, and not yet committed.
};

SettingsStore& SettingsStore::Get() {
    static auto& store = *new SettingsStore;
    return store;
}

SettingsStore::SettingsStore() : m_state(std::make_unique<State>()) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const std::string& folder) {
    auto file = std::make_unique<SaveFile>(folder);
    m_state->settings = file->Load();
    m_damage = file->Damage();
    m_state->changes.clear();
    m_state->writer = std::make_unique<SaveWriter>(std::move(file));
}

bool SettingsStore::Close() {
    Commit();
    const auto writer = std::move(m_state->writer);
    if (!writer) return true;
    const bool stored = writer->Finish();
    writer->Report();
    return stored;
}

bool SettingsStore::Has(std::string_view key) const {
    return m_state->settings.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const Setting* stored = m_state->Found(key);
    if (!stored) return fallback;
    if (const int* whole = std::get_if<int>(stored)) return *whole;
    const auto read = WholeOf(*stored);
    m_state->Note(key, *stored, read ? std::optional(ToText(*read)) : std::nullopt, ToText(fallback));
    return read.value_or(fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const Setting* stored = m_state->Found(key);
    if (!stored) return fallback;
    if (const float* real = std::get_if<float>(stored)) return *real;
    const auto read = RealOf(*stored);
    m_state->Note(key, *stored, read ? std::optional(ToText(*read)) : std::nullopt, ToText(fallback));
    return read.value_or(fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const Setting* stored = m_state->Found(key);
    if (!stored) return std::string(fallback);
    if (const std::string* text = std::get_if<std::string>(stored)) return *text;
    const auto read = TextOf(*stored);
    m_state->Note(key, *stored, read ? std::optional(fmt::format("\"{}\"", *read)) : std::nullopt,
                  fmt::format("\"{}\"", fallback));
    return read.value_or(std::string(fallback));
}

std::optional<std::string> SettingsStore::Show(std::string_view key) const {
    const Setting* stored = m_state->Found(key);
    if (!stored) return std::nullopt;
    return TextOf(*stored).value_or(State::Describe(*stored));
}

std::optional<SettingType> SettingsStore::TypeOf(std::string_view key) const {
    const Setting* stored = m_state->Found(key);
    if (!stored) return std::nullopt;
    constexpr SettingType kTypes[] = {SettingType::Int, SettingType::Float, SettingType::Text, SettingType::Other};
    return kTypes[stored->index()];
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_state->settings) keys.push_back(key);
    return keys;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    m_state->Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    m_state->Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    m_state->Set(key, std::string(value));
}

void SettingsStore::Remove(std::string_view key) {
    if (m_state->settings.erase(std::string(key))) m_state->changes[std::string(key)] = std::nullopt;
}

bool SettingsStore::StoreNow() {
    if (!m_state->writer) return true;
    SettingChanges changes = std::exchange(m_state->changes, {});
    const bool stored = !m_state->writer->WriteNow(std::move(changes), std::exchange(m_state->keepAsFound, false));
    m_state->writer->Report();
    return stored;
}

std::optional<WriteTrouble> SettingsStore::Trouble() const {
    return m_state->writer ? m_state->writer->Trouble() : std::nullopt;
}

void SettingsStore::Commit() {
    SettingChanges changes = std::exchange(m_state->changes, {});
    if (!m_state->writer) return;
    if (!changes.empty()) m_state->writer->Submit(std::move(changes), std::exchange(m_state->keepAsFound, false));
    m_state->writer->Report();
}

}  // namespace engine
