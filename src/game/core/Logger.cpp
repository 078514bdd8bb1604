#include "game/core/Logger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace game::LogSystem {
namespace {

void Write(engine::LogLevel severity, std::string_view line, bool quiet = false) {
    // The sink ends each line by itself.
    if (line.ends_with('\n')) line.remove_suffix(1);
    engine::Log(severity, line, quiet);
}

/// Cuts the last name off "void game::Class::Method".
std::string_view TakeLastName(std::string_view& qualified) {
    const std::size_t cut = qualified.find_last_of(": *&");
    const std::string_view name = qualified.substr(cut + 1);
    const bool hasScope = cut != std::string_view::npos && qualified[cut] == ':';
    qualified = hasScope ? qualified.substr(0, cut - 1) : std::string_view();
    return name;
}

}  // namespace

void Logger::Log(std::string_view message, bool isShowStack, Where where) {
    if (EnableLog && LogLv <= LogLevel::Info) Write(engine::LogLevel::Info, FormatMessage(message, isShowStack, where));
}

void Logger::LogWarning(std::string_view message, bool isShowStack, Where where) {
    if (EnableLog && LogLv <= LogLevel::Warning) {
        Write(engine::LogLevel::Warning, FormatMessage(message, isShowStack, where));
    }
}

void Logger::LogError(std::string_view message, bool isShowStack, Where where) {
    Write(engine::LogLevel::Error, FormatMessage(message, isShowStack, where), !EnableLog);
}

std::string Logger::FormatMessage(std::string_view text, bool isShowStack, const Where& where) {
    const std::string time = engine::Platform::Now().Format(GetTimeFormat());
    if (!isShowStack) return fmt::format("{}{}", text, time);
    return fmt::format("[{}] {} @ {}\n", time, text, GetStackInfo(where));
}

std::string Logger::GetTimeFormat() {
    return UseFullTimeFormat ? "yyyy-MM-dd HH:mm:ss.fff" : "HH:mm:ss.fff";
}

std::string Logger::GetStackInfo(const Where& where) {
    std::string_view qualified = where.function_name();
    qualified = qualified.substr(0, qualified.find('('));
    const std::string_view method = TakeLastName(qualified);
    return fmt::format("{0}.{1}():第{2}行", TakeLastName(qualified), method, where.line());
}

}  // namespace game::LogSystem
