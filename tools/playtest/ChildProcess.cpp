/*
 * Runs work in a forked child, so that a crash there reaches the caller as a signal number or a
 * Failure. The child dumps its value as text into a pipe, which Result reads and parses; Signal
 * only waits. Either call reaps the child, so make just one.
 */
#include "playtest/ChildProcess.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "playtest/Session.h"

namespace playtest {
namespace {

[[noreturn]] void WorkAndExit(const std::function<engine::Value()>& work, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        const std::string result = work().Dump();
        std::exit(dprintf(pipe, "%s", result.c_str()) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::function<engine::Value()>& work) {
    int ends[2];
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (m_id = fork()) < 0) throw Failure("cannot start the game");
    if (m_id == 0) WorkAndExit(work, ends[1]);
    // The read in Result ends only when no write end is left open, this copy included.
    close(ends[1]);
    m_pipe = ends[0];
}

ChildProcess::~ChildProcess() {
    if (m_id > 0) {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    close(m_pipe);
}

engine::Value ChildProcess::Result() {
    std::string text;
    char block[4096];
    // Drained before waiting, since a child blocked on a full pipe would never exit.
    for (ssize_t size; (size = read(m_pipe, block, sizeof block)) > 0;) text.append(block, size);

    const int status = AwaitStatus();
    if (WIFSIGNALED(status)) throw Failure(fmt::format("the game died of signal {}", WTERMSIG(status)));
    if (status != 0) throw Failure("the game's run ended early");
    return engine::Value::Parse(text);
}

int ChildProcess::Signal() {
    const int status = AwaitStatus();
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

int ChildProcess::AwaitStatus() {
    int status = 0;
    // A zero id keeps the destructor from killing a reaped child's number.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return status;
}

}  // namespace playtest
