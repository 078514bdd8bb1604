#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why what has been set is not on the disk. It stays in memory, and the store keeps trying.
struct WriteTrouble {
    enum class Kind { DiskFull, ReadOnly, Other };
    Kind kind = Kind::Other;
    std::string reason;  ///< In the system's words, with the file.
};

/// What opening the save found wrong with it.
struct SaveDamage {
    std::string keptAs;          ///< The damaged file, set aside; empty when it could not be moved.
    bool startedAfresh = false;  ///< There was no good copy either, so nothing was kept.
    bool hadGoodCopy = false;    ///< A good copy was there, even if it was damaged too.
};

/// How a stored value is held.
enum class SettingType { Int, Float, Text, Other };

/// Typed values that survive restarts. Reads and writes touch only memory; the engine stores each frame's writes as
/// one transaction, off the frame's thread and in order.
///
/// A value of another type is read as the type asked for where it can be: the float 1234.5 as the integer 1234, the
/// text "12" as 12, a number as its text. One that cannot be (the text "lots", a blob, NULL) reads as the fallback.
/// Either is logged once with its key, and the save as it was found is kept as `save.unreadable-N.db` before the
/// next write, which may put the value read over it.
class SettingsStore {
public:
    /// The application's store.
    static SettingsStore& Get();

    SettingsStore();
    /// Waits for what has been committed.
    ~SettingsStore();

    /// Loads the save in `folder`, creating it if need be; until then the store lives in memory only. A damaged save
    /// is set aside for the last good copy. Throws Error when another copy of the game is using the folder.
    void Open(const std::string& folder);
    /// Commits, waits for the disk and lets go of the folder. False when something could not be written.
    bool Close();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The value as text, whatever its type, without a word in the log.
    std::optional<std::string> Show(std::string_view key) const;
    std::optional<SettingType> TypeOf(std::string_view key) const;
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    /// Set from the first write that fails until one succeeds.
    std::optional<WriteTrouble> Trouble() const;
    /// Set when Open found the save damaged.
    std::optional<SaveDamage> Damage() const { return m_damage; }

    /// For the frame loop: hands the writes since the last commit to the disk.
    void Commit();
    /// Writes everything set so far to the disk now, and waits for it; even with nothing to write, it tries a write.
    /// False when that fails: then `Trouble` says why. For what may not be done unless it can be stored, such as a
    /// sale.
    bool StoreNow();

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::optional<SaveDamage> m_damage;
};

}  // namespace engine
