#pragma once

#include <string>
#include <vector>

namespace playtest {

class Session;

/// The lines of a script; docs/playtest.md lists them.
class Script {
public:
    explicit Script(const std::string& text);

    /// Runs the lines from index `first`. Stops after a `restart`, giving the index to go on from in a new process;
    /// gives 0 at the end. Throws Failure naming the line that failed.
    std::size_t Run(Session& session, std::size_t first = 0) const;

private:
    std::vector<std::string> m_lines;
};

}  // namespace playtest
