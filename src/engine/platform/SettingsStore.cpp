#include "engine/platform/SettingsStore.h"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/SaveFile.h"

namespace engine {
namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(500);

/// Writes on a thread of its own. Frames that queue up are merged, so the file always holds the state after some
/// whole frame.
class SaveWriter {
public:
    explicit SaveWriter(std::unique_ptr<SaveFile> file) : m_file(std::move(file)), m_thread([this] { Work(); }) {}
    ~SaveWriter() { Finish(); }

    void Submit(SettingChanges changes) {
        const std::lock_guard lock(m_mutex);
        changes.merge(m_queued);  // Keeps the newer value of a key that both have.
        m_queued = std::move(changes);
        m_wake.notify_one();
    }

    /// Logs a failure once, when it begins. Called on the frame's thread, which owns the log.
    void Report() {
        const std::lock_guard lock(m_mutex);
        if (m_failure && !m_reported) {
            LogError(fmt::format("progress cannot be saved to {}: {}; the game keeps trying", m_file->Path(),
                                 m_failure->reason));
        }
        m_reported = m_failure.has_value();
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
            if (m_failure) {
                m_wake.wait_for(lock, kRetryPause, [this] { return m_finishing; });
            } else {
                m_wake.wait(lock, [this] { return m_finishing || !m_queued.empty(); });
            }
            last = m_finishing;
            if (m_queued.empty()) continue;
            SettingChanges changes = std::exchange(m_queued, {});
            lock.unlock();
            auto failure = m_file->Write(changes);
            lock.lock();
            if (failure) m_queued.merge(changes);
            m_failure = std::move(failure);
        }
    }

    std::unique_ptr<SaveFile> m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    SettingChanges m_queued;
    std::optional<WriteTrouble> m_failure;
    bool m_reported = false;
    bool m_finishing = false;
    std::thread m_thread;
};

}  // namespace

struct SettingsStore::State {
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = settings.find(key);
        return found == settings.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Setting value) {
        const auto found = settings.find(key);
        if (found != settings.end() && found->second == value) return;
        changes[std::string(key)] = settings[std::string(key)] = std::move(value);
    }

    Settings settings;
    SettingChanges changes;
    std::unique_ptr<SaveWriter> writer;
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
    const int* value = m_state->Find<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = m_state->Find<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = m_state->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> SettingsStore::Show(std::string_view key) const {
    if (const int* whole = m_state->Find<int>(key)) return ToText(*whole);
    if (const float* real = m_state->Find<float>(key)) return ToText(*real);
    return Has(key) ? std::optional(GetString(key)) : std::nullopt;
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

std::optional<WriteTrouble> SettingsStore::Trouble() const {
    return m_state->writer ? m_state->writer->Trouble() : std::nullopt;
}

void SettingsStore::Commit() {
    SettingChanges changes = std::exchange(m_state->changes, {});
    if (!m_state->writer) return;
    if (!changes.empty()) m_state->writer->Submit(std::move(changes));
    m_state->writer->Report();
}

}  // namespace engine
