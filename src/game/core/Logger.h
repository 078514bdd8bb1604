#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace game::LogSystem {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The game's log. A line carries the time and, unless `isShowStack` is off, the class, method and line of the caller.
/// Errors are counted by the engine even while the log is switched off, so that automated runs see every one.
class Logger {
public:
    using Where = std::source_location;

    static void Log(std::string_view message, bool isShowStack = true, Where where = Where::current());
    static void LogWarning(std::string_view message, bool isShowStack = true, Where where = Where::current());
    static void LogError(std::string_view message, bool isShowStack = true, Where where = Where::current());

    static std::string FormatMessage(std::string_view text, bool isShowStack, const Where& where);

    static inline bool EnableLog = true;            ///< The title switches it off in release builds.
    static inline bool UseFullTimeFormat = false;   ///< Puts the date before the time.
    static inline LogLevel LogLv = LogLevel::Info;  ///< The lowest level that is written.

private:
    static std::string GetTimeFormat();
    static std::string GetStackInfo(const Where& where);
};

}  // namespace game::LogSystem

namespace game {
using LogSystem::Logger;
}
