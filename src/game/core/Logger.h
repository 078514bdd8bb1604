#pragma once

#include <fmt/format.h>

#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Node;
}

namespace game::LogSystem {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The game's log. A line carries the time and, unless `isShowStack` is off, the class, method and line of the caller.
/// A message is any value with a text form; it becomes text only when its line is written. A context names the scene
/// object that the line is about.
class Logger {
public:
    using Where = std::source_location;

    template <class Message>
    static void Log(const Message& message, const engine::Node* context = nullptr, bool isShowStack = true,
                    Where where = Where::current()) {
        Post(LogLevel::Info, message, context, isShowStack, where);
    }
    template <class Message>
    static void LogWarning(const Message& message, const engine::Node* context = nullptr, bool isShowStack = true,
                           Where where = Where::current()) {
        Post(LogLevel::Warning, message, context, isShowStack, where);
    }
    /// While the log is off an error still reaches the engine's count, unprinted and as its bare text, so that
    /// automated plays of a release build see every one; no line is built for it.
    template <class Message>
    static void LogError(const Message& message, const engine::Node* context = nullptr, bool isShowStack = true,
                         Where where = Where::current()) {
        Post(LogLevel::Error, message, context, isShowStack, where);
    }

    static std::string FormatMessage(std::string_view text, bool isShowStack, const Where& where);

    static inline bool EnableLog = true;            ///< The title switches it off in release builds.
    static inline bool UseFullTimeFormat = false;   ///< Puts the date before the time.
    static inline LogLevel LogLv = LogLevel::Info;  ///< The lowest level that is written.

private:
    static bool Writes(LogLevel level) { return EnableLog && LogLv <= level; }

    /// A message becomes text only when its line is written, or when an error is counted.
    template <class Message>
    static void Post(LogLevel level, const Message& message, const engine::Node* context, bool isShowStack,
                     const Where& where) {
        if (Writes(level)) return Write(level, TextOf(message), context, isShowStack, where);
        if (level == LogLevel::Error && !EnableLog) CountError(TextOf(message));
    }

    template <class Message>
    static std::string TextOf(const Message& message) {
        if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            return fmt::format("{}", message);
        }
    }

    static void Write(LogLevel level, std::string_view text, const engine::Node* context, bool isShowStack,
                      const Where& where);
    static void CountError(std::string_view text);
    static std::string GetTimeFormat();
    static std::string GetStackInfo(const Where& where);
};

}  // namespace game::LogSystem

namespace game {
using LogSystem::Logger;
}
