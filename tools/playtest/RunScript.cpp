#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/Strings.h"
#include "playtest/Commands.h"
#include "playtest/Script.h"
#include "playtest/Shortcuts.h"

namespace playtest {
namespace {

/// What one life of the game hands to the next, in memory that the two processes share.
struct Handover {
    std::size_t nextLine = 0;
    engine::DateTime clock;
    int errors = 0;
};

std::string ReadScript(const std::string& file) {
    std::ifstream stream(file == "-" ? "/dev/stdin" : file);
    if (!stream) throw Failure("cannot read " + file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// A script may begin with lines that stand for flags, so that it can be run by its name alone.
void ApplyHeader(const std::string& text, SessionOptions& options, int& level) {
    for (const std::string& line : engine::Split(text, '\n')) {
        if (line == "#! no-tutorial") options.tutorial = false;
        if (line.starts_with("#! level ")) level = engine::ParseInt(line.substr(9)).value_or(0);
    }
}

bool Live(const SessionOptions& flags, const Script& script, int level, Handover& handover) try {
    SessionOptions options = flags;
    const std::size_t firstLine = handover.nextLine;
    if (firstLine > 0) options.application.clock = handover.clock;
    Session session(options);
    if (level > 0 && firstLine == 0) EnterBattle(session, level);
    handover.nextLine = script.Run(session, firstLine);
    handover.clock = engine::Platform::Now();
    const bool saved = session.Quit();
    handover.errors += static_cast<int>(session.Errors().size());
    return saved;
} catch (const std::exception& error) {
    std::cerr << "failed: " << error.what() << '\n';
    return false;
}

/// The game's singletons cannot be reset, so every life, up to a `restart`, gets a process of its own.
bool LiveInChild(const SessionOptions& options, const Script& script, int level, Handover& handover) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) std::exit(Live(options, script, level, handover) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw Failure("cannot start the game");
    if (WIFSIGNALED(status)) std::cerr << "failed: the game died of signal " << WTERMSIG(status) << '\n';
    return status == 0;
}

}  // namespace

bool RunScript(const SessionOptions& flags, const std::string& file, int level, engine::Value& report) {
    const std::string text = ReadScript(file);
    SessionOptions options = flags;
    ApplyHeader(text, options, level);
    const Script script(text);

    void* shared = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("out of memory");
    Handover& handover = *new (shared) Handover;

    // Without a restart the game stays in this process, where a debugger finds it.
    const auto live = engine::Contains(text, "restart") ? LiveInChild : Live;
    bool ok = true;
    do {
        ok = live(options, script, level, handover);
    } while (ok && handover.nextLine > 0);
    report.Set("errors", handover.errors);
    return ok && handover.errors == 0;
}

}  // namespace playtest
