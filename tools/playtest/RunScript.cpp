#include <fstream>
#include <sstream>

#include "engine/base/Strings.h"
#include "playtest/ChildProcess.h"
#include "playtest/Commands.h"
#include "playtest/Script.h"
#include "playtest/Shortcuts.h"

namespace playtest {
namespace {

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

/// Runs from launch up to the next `restart`, and gives what the next life needs.
engine::Value Live(const SessionOptions& options, const Script& script, int level, int firstLine) {
    Session session(options);
    if (level > 0 && firstLine == 0) EnterBattle(session, level);
    engine::Value life = engine::Value::Object();
    life.Set("nextLine", static_cast<int>(script.Run(session, firstLine)));
    life.Set("clock", engine::Platform::Now().Format());
    session.Quit();
    life.Set("errors", static_cast<int>(session.Errors().size()));
    return life;
}

}  // namespace

bool RunScript(const SessionOptions& flags, const std::string& file, int level, engine::Value& report) {
    const std::string text = ReadScript(file);
    SessionOptions options = flags;
    ApplyHeader(text, options, level);
    const Script script(text);

    // Without a restart the game stays in this process, where a debugger finds it.
    const bool restarts = engine::Contains(text, "restart");
    int nextLine = 0, errors = 0;
    const auto live = [&] { return Live(options, script, level, nextLine); };
    do {
        const engine::Value life = restarts ? ChildProcess(live).Result() : live();
        nextLine = life["nextLine"].AsInt();
        errors += life["errors"].AsInt();
        options.application.clock = engine::DateTime::Parse(life["clock"].AsText());
    } while (nextLine > 0);
    report.Set("errors", errors);
    return errors == 0;
}

}  // namespace playtest
