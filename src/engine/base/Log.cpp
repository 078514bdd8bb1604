/*
 * Passes each line to the observer if one is set, or else to standard error, and counts errors on
 * the way.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> errorCount = 0;

LogObserver& Observer() {
    // Never destroyed, so lines logged during static destruction still find it.
    static auto& observer = *new LogObserver;
    return observer;
}

}  // namespace

void Log(LogLevel level, std::string_view text, bool quiet) {
    if (level == LogLevel::Error) ++errorCount;
    // Drops one trailing newline, since printing adds its own.
    if (text.ends_with('\n')) text.remove_suffix(1);
    // Comes before the quiet test, so that the observer gets quiet lines too.
    if (Observer()) return Observer()(level, text);
    if (quiet) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

void SetLogObserver(LogObserver observer) {
    Observer() = std::move(observer);
}

int ErrorCount() {
    return errorCount;
}

void LogEscaped(const std::exception& error, std::string_view where) {
    LogError(fmt::format("{} (in {})", error.what(), where));
}

}  // namespace engine
