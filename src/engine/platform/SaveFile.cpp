#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Settings> ReadRows(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || ColumnText(check.get(), 0) != "ok") return std::nullopt;
    const Statement rows = Prepare(database, "SELECT key, value FROM settings");
    if (!rows) return std::nullopt;

    Settings settings;
    sqlite3_stmt* row = rows.get();
    int result;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        const std::string key = ColumnText(row, 0);
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER) settings[key] = std::int64_t{sqlite3_column_int64(row, 1)};
        if (type == SQLITE_FLOAT) settings[key] = static_cast<float>(sqlite3_column_double(row, 1));
        if (type == SQLITE_TEXT) settings[key] = ColumnText(row, 1);
        if (type == SQLITE_BLOB) {
            settings[key] = UnreadableSetting{fmt::format("a blob of {} bytes", sqlite3_column_bytes(row, 1))};
        }
        if (type == SQLITE_NULL) settings[key] = UnreadableSetting{"NULL"};
    }
    return result == SQLITE_DONE ? std::optional(std::move(settings)) : std::nullopt;
}

/// None when the file is damaged; throws Error when it cannot be read for some other reason.
std::optional<Settings> ReadFile(const std::string& path) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
    auto settings = opened ? ReadRows(database) : std::nullopt;
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CANTOPEN || code == SQLITE_BUSY || code == SQLITE_PERM || code == SQLITE_READONLY) {
        throw Error(fmt::format("cannot read the save {}: {}", path, sqlite3_errmsg(database)));
    }
    return settings;
}

/// `to` ends up as its old self or as the whole copy, whenever the process dies.
bool CopyWhole(const std::string& from, const std::string& to) {
    const std::string partial = to + ".partial";
    std::error_code error;
    const bool copied = fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    const int file = copied ? open(partial.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    const bool placed = file >= 0 && fsync(file) == 0 && rename(partial.c_str(), to.c_str()) == 0;
    if (file >= 0) close(file);
    fs::remove(partial, error);
    return placed;
}

bool WriteRows(sqlite3* database, const SettingChanges& changes) {
    const Statement put = Prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    const Statement remove = Prepare(database, "DELETE FROM settings WHERE key = ?");
    if (!put || !remove) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? put.get() : remove.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const Setting* setting = value ? &*value : nullptr;
        if (const auto* whole = std::get_if<std::int64_t>(setting)) sqlite3_bind_int64(statement, 2, *whole);
        if (const auto* real = std::get_if<float>(setting)) sqlite3_bind_double(statement, 2, *real);
        if (const auto* text = std::get_if<std::string>(setting)) {
            sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
        sqlite3_reset(statement);
    }
    return true;
}

/// Writes the file's first page again as it is, which a full disk refuses as it would any write: SQLite leaves alone a
/// row that is written over with the same value, but not the header.
bool RewriteHeader(sqlite3* database) {
    std::string again;
    {
        // Finished before the write, which would otherwise lose its error code to the finishing.
        const Statement read = Prepare(database, "PRAGMA user_version");
        if (!read || sqlite3_step(read.get()) != SQLITE_ROW) return false;
        again = fmt::format("PRAGMA user_version = {}", sqlite3_column_int(read.get(), 0));
    }
    return Execute(database, again.c_str());
}

WriteTrouble::Kind KindOf(int code) {
    if (code == SQLITE_FULL) return WriteTrouble::Kind::DiskFull;
    const bool denied =
        code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
    return denied ? WriteTrouble::Kind::ReadOnly : WriteTrouble::Kind::Other;
}

}  // namespace

SaveFile::SaveFile(std::string folder)
    : m_folder(std::move(folder)), m_path(m_folder + "/save.db"), m_goodCopyPath(m_folder + "/save.good.db") {
    std::error_code error;
    fs::create_directories(m_folder, error);
    m_lock = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw Error(fmt::format("cannot use the save folder {}: {}", m_folder, error.message()));
    }
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lock);
        throw Error("another copy of the game is using the save in " + m_folder);
    }
}

SaveFile::~SaveFile() {
    Disconnect();
    close(m_lock);
}

Settings SaveFile::Load() {
    if (!fs::exists(m_path)) return {};
    auto settings = ReadFile(m_path);
    // A new save only appears whole (see Write), so even an empty one has lost what it held.
    if (!settings) return Recover();
    CopyWhole(m_path, m_goodCopyPath);
    return std::move(*settings);
}

Settings SaveFile::Recover() {
    const bool hasCopy = fs::exists(m_goodCopyPath);
    auto good = hasCopy ? ReadFile(m_goodCopyPath) : std::nullopt;
    const auto aside = SetAside(m_path);
    // A good copy that is damaged too is kept as well, before the next start writes over it.
    const auto copyAside = hasCopy && !good ? SetAside(m_goodCopyPath) : std::nullopt;
    std::error_code error;
    if (copyAside) fs::remove(m_goodCopyPath, error);
    m_damagedInPlace = !aside || !(good ? CopyWhole(m_goodCopyPath, m_path) : fs::remove(m_path, error));
    const std::string afresh =
        copyAside ? "the good copy is damaged too and is kept as " + *copyAside + ", so the game starts afresh"
                  : "there is no good copy, so the game starts afresh";
    LogWarning(fmt::format("the save is damaged and is kept as {}; {}", aside.value_or(m_path),
                           good ? "the last good copy is used" : afresh));
    m_damage = SaveDamage{.keptAs = aside.value_or(""), .startedAfresh = !good, .hadGoodCopy = hasCopy};
    return good.value_or(Settings());
}

std::string SaveFile::FreeName(std::string_view kind) const {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name); ++number) {
        name = fmt::format("{}/save.{}-{}.db", m_folder, kind, number);
    }
    return name;
}

std::optional<std::string> SaveFile::SetAside(const std::string& path) const {
    const std::string aside = FreeName("damaged");
    if (!CopyWhole(path, aside)) return std::nullopt;
    std::error_code error;
    fs::rename(path + "-journal", aside + "-journal", error);
    return aside;
}

std::optional<std::string> SaveFile::KeepAsFound() const {
    // Every write is committed by now, so the file is whole.
    if (!fs::exists(m_path)) return "";
    const std::string kept = FreeName("unreadable");
    return CopyWhole(m_path, kept) ? std::optional(kept) : std::nullopt;
}

std::optional<WriteTrouble> SaveFile::Write(const SettingChanges& changes) {
    if (m_damagedInPlace) return WriteTrouble{WriteTrouble::Kind::ReadOnly, "the damaged save could not be set aside"};
    // A new save is made beside its place and moved there whole, so that a process that dies while making it leaves
    // no empty or partial save, and an empty save is always one that lost what it held.
    std::error_code error;
    const bool isNew = !m_database && !fs::exists(m_path);
    const std::string target = isNew ? m_path + ".new" : m_path;
    if (isNew) {
        fs::remove(target, error);
        fs::remove(target + "-journal", error);
    }
    const bool connected =
        m_database || (sqlite3_open(target.c_str(), &m_database) == SQLITE_OK &&
                       Execute(m_database, "PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL"));
    if (connected &&
        Execute(m_database, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)") &&
        WriteRows(m_database, changes) && (!changes.empty() || RewriteHeader(m_database)) &&
        Execute(m_database, "COMMIT")) {
        if (!isNew) return std::nullopt;
        Disconnect();
        fs::remove(target + "-journal", error);
        if (rename(target.c_str(), m_path.c_str()) == 0) return std::nullopt;
        return WriteTrouble{WriteTrouble::Kind::Other, fmt::format("cannot move {} into place: {}", target,
                                                                   std::generic_category().message(errno))};
    }
    const WriteTrouble trouble{KindOf(sqlite3_errcode(m_database)), sqlite3_errmsg(m_database)};
    Disconnect();  // Rolls back, and lets the next try see a folder that has been mended.
    return trouble;
}

void SaveFile::Disconnect() {
    sqlite3_close(std::exchange(m_database, nullptr));
}

}  // namespace engine
