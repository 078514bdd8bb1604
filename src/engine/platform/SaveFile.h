#pragma once

// Internal to the settings store.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/SettingsStore.h"

struct sqlite3;

namespace engine {

/// A value that the file holds in no form of the store (a blob, NULL); it is never written.
struct UnreadableSetting {
    std::string shown;  ///< What it is, for the log.
    bool operator==(const UnreadableSetting&) const = default;
};

/// A whole number is kept as wide as the file holds it, so that a read can tell one that its type cannot hold.
using Setting = std::variant<std::int64_t, float, std::string, UnreadableSetting>;
using Settings = std::map<std::string, Setting, std::less<>>;
/// An absent value removes its key.
using SettingChanges = std::map<std::string, std::optional<Setting>>;

/// The SQLite file in the save folder, with the last good copy beside it. Holds the folder's lock while it lives.
class SaveFile {
public:
    /// Throws Error when another process holds the folder.
    explicit SaveFile(std::string folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Reads everything and renews the good copy, or falls back to that copy when the save is damaged.
    /// Throws Error when the save is there but cannot be opened.
    Settings Load();
    /// Stores all of the changes durably, or none; then the result says why. With no changes it still writes to the
    /// disk.
    std::optional<WriteTrouble> Write(const SettingChanges& changes);
    /// Copies the save as it stands to the next free `save.unreadable-N.db`, and gives that; empty when there is no
    /// save yet. None when the copy could not be made.
    std::optional<std::string> KeepAsFound() const;

    const std::string& Path() const { return m_path; }
    /// What Load found wrong.
    const std::optional<SaveDamage>& Damage() const { return m_damage; }

private:
    Settings Recover();
    /// Copies a damaged file to the next free `save.damaged-N.db`, and gives that.
    std::optional<std::string> SetAside(const std::string& path) const;
    /// The first `save.` + `kind` + `-N.db` that does not exist.
    std::string FreeName(std::string_view kind) const;
    void Disconnect();

    std::string m_folder;
    std::string m_path;
    std::string m_goodCopyPath;
    int m_lock = -1;
    sqlite3* m_database = nullptr;
    bool m_damagedInPlace = false;  ///< The damaged save could not be moved, so nothing may be written over it.
    std::optional<SaveDamage> m_damage;
};

}  // namespace engine
