#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

/// A fault in content or in the use of the engine. One that escapes a hook, a handler, a timer or a routine is logged
/// there as an error, and the frame goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error };

/// A `quiet` line reaches the observer but is not printed.
void Log(LogLevel level, std::string_view text, bool quiet = false);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Sees every line, in place of the default printing to standard error.
using LogObserver = std::function<void(LogLevel, std::string_view)>;
void SetLogObserver(LogObserver observer);

/// Error lines so far, quiet ones included.
int ErrorCount();

/// Logs the exception being handled, naming `where` it escaped from.
void LogEscaped(const std::exception& error, std::string_view where);

/// Runs `action`, turning an exception into a logged error.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogEscaped(error, where);
    }
}

}  // namespace engine
