/*
 * Builds one line from a message and its call site and hands it to the engine's log. `Write` gets
 * the line from `FormatMessage`, which asks `GetStackInfo` for the caller when the stack is
 * wanted; `CountError` skips all of that and passes on the bare text.
 */
#include "game/core/Logger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"

namespace game::LogSystem {
namespace {

/// Cuts the last name off "void game::Class::Method".
std::string_view TakeLastName(std::string_view& qualified) {
    // For "void game::Class::Method" the cut is the last colon: the name is "Method" and "void
    // game::Class" remains, so a second call yields "Class". With no separator, `npos + 1` wraps
    // to 0 and the whole text is the name.
    const std::size_t cut = qualified.find_last_of(": *&");
    const std::string_view name = qualified.substr(cut + 1);
    const bool hasScope = cut != std::string_view::npos && qualified[cut] == ':';
    qualified = hasScope ? qualified.substr(0, cut - 1) : std::string_view();
    return name;
}

engine::LogLevel Severity(LogLevel level) {
    if (level == LogLevel::Error) return engine::LogLevel::Error;
    return level == LogLevel::Warning ? engine::LogLevel::Warning : engine::LogLevel::Info;
}

}  // namespace

void Logger::Write(LogLevel level, std::string_view text, const engine::Node* context, bool isShowStack,
                   const Where& where) {
    // The stack form ends in a newline, which must go before the node's path is added, or the path
    // would start a line of its own.
    std::string line = FormatMessage(text, isShowStack, where);
    // The sink ends each line by itself.
    if (line.ends_with('\n')) line.pop_back();
    // A text console cannot point at a scene object, so the line names it.
    if (context) line += fmt::format(" <{}>", context->Path());
    engine::Log(Severity(level), line);
}

void Logger::CountError(std::string_view text) {
    engine::Log(engine::LogLevel::Error, text, /*quiet=*/true);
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
    // The parameter list goes first, because its types may hold the colons and spaces that
    // `TakeLastName` cuts at.
    qualified = qualified.substr(0, qualified.find('('));
    // The method must be taken before the class, since each call shortens `qualified`.
    const std::string_view method = TakeLastName(qualified);
    return fmt::format("{0}.{1}():第{2}行", TakeLastName(qualified), method, where.line());
}

}  // namespace game::LogSystem
