#pragma once

#include <sys/types.h>

#include <functional>

#include "engine/base/Value.h"

namespace playtest {

/// A life of the game in a process of its own, since its singletons cannot be reset. The calling process must not have
/// launched the game itself.
class ChildProcess {
public:
    /// Starts `work` at once. An exception that escapes it is printed, and counts as a failure.
    explicit ChildProcess(const std::function<engine::Value()>& work);
    ChildProcess(const ChildProcess&) = delete;
    /// Kills the process if it still runs.
    ~ChildProcess();

    /// Waits for what `work` returns. Throws Failure when it failed or crashed.
    engine::Value Result();
    /// Waits for a process that is meant to die, and gives the signal that ended it; 0 when none did.
    int Signal();

private:
    int AwaitStatus();

    pid_t m_id = 0;
    int m_pipe = -1;
};

}  // namespace playtest
