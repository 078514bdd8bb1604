/*
 * Runs a playtest script line by line against a session. The first word of a line picks a function
 * from kCommands, which takes its arguments from the same Words object, and Script::Run then
 * checks that nothing is left over. Commands report trouble by throwing, and Run adds the line's
 * number and text. A `restart` line hands control back to the caller, who is given the line to go
 * on from.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/Session.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/TutorialFollower.h"

namespace playtest {

using namespace engine;

namespace {

/// The words of one line, taken from the front. Double quotes keep blanks in a word.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(Trim(line)) {}

    // A '#' begins a comment only where a word would start, so "a#b" is an ordinary word. Header
    // lines beginning with "#!" are passed over for the same reason.
    bool IsEmpty() const { return m_rest.empty() || m_rest.starts_with('#'); }
    std::string Next() {
        if (IsEmpty()) throw Failure("the line ends too soon");
        const bool quoted = m_rest.starts_with('"');
        if (quoted) m_rest.remove_prefix(1);
        const std::string word(m_rest.substr(0, m_rest.find(quoted ? '"' : ' ')));
        // Skips the closing quote too: from `"Play Button" 5` the word takes 11 characters, 12 are
        // dropped and `5` remains. If the closing quote is missing, the word runs to the end of
        // the line, and the minimum keeps substr from throwing.
        m_rest = Trim(m_rest.substr(std::min(word.size() + quoted, m_rest.size())));
        return word;
    }
    float Number() {
        const std::string word = Next();
        if (const auto number = ParseFloat(word)) return *number;
        throw Failure(word + " is not a number");
    }
    float Patience() { return IsEmpty() ? Session::kPatience : Number(); }
    // Braces guarantee that x is read before y; the arguments of an ordinary function call would
    // have no fixed order.
    Vec2 Point() { return {Number(), Number()}; }
    /// The rest of the line as one text, less any comment.
    std::string Rest() {
        // A quoted text ends at its closing quote, and whatever follows is left for Run to judge.
        if (m_rest.starts_with('"')) return Next();
        // Empties the line, comment included, so that Run finds it used up. `Play # go` gives
        // "Play". Unlike Next, this accepts the end of the line and gives an empty text.
        const std::string_view rest = std::exchange(m_rest, {});
        return std::string(Trim(rest.substr(0, rest.find(" # "))));
    }
    void Expect(std::string_view word) {
        if (Next() != word) throw Failure(fmt::format("expected \"{}\"", word));
    }

private:
    // A view of the line given to the constructor, which must outlive this object.
    std::string_view m_rest;
};

std::string Setting(const std::string& key) {
    // A script can thus check that a key does not exist, with `expect setting <key> (absent)`.
    return SettingsStore::Get().Show(key).value_or("(absent)");
}

/// A key that exists keeps its type; a new one takes the type that the value looks like.
void SetSetting(const std::string& key, const std::string& value) {
    SettingsStore& store = SettingsStore::Get();
    const bool isText = store.TypeOf(key) == engine::SettingType::Text;
    const bool isReal = store.TypeOf(key) == engine::SettingType::Float;
    // The order decides: for a new key "3" is stored as an integer, "3.5" as a float and "abc" as
    // text. A float key skips this step and takes "3" as a float, and a text key skips both.
    if (!isText && !isReal && ParseInt(value)) return store.SetInt(key, *ParseInt(value));
    if (!isText && ParseFloat(value)) return store.SetFloat(key, *ParseFloat(value));
    store.SetString(key, value);
}

void PrintTree(const Node& node, int depth) {
    std::string line = std::string(depth * 2, ' ') + node.Name();
    // A hidden node is named, but its components and children are left out.
    if (!node.IsActiveSelf()) return fmt::print("{} (hidden)\n", line);
    for (const auto& component : node.Components()) {
        if (component->Info()) line += " [" + component->Info()->name + ']';
    }
    if (const Text* text = node.Get<Text>()) line += " \"" + text->GetText() + '"';
    fmt::print("{}\n", line);
    for (const Node* child : node.Children()) PrintTree(*child, depth + 1);
}

void Until(Session& session, Words& words) {
    // Declarators in one statement are evaluated from left to right, so the words are taken in the
    // order written.
    const std::string kind = words.Next(), name = words.Next();
    const float patience = words.Patience();
    if (kind == "scene") return session.UntilScene(name, patience);
    if (kind == "shown") return void(session.UntilShown(name, patience));
    // A misspelt kind fails at once instead of after the whole wait.
    if (kind != "gone" && kind != "tappable") throw Failure("cannot wait for \"" + kind + '"');
    const auto done = [&] { return kind == "gone" ? !Scene::Find(name) : session.Reachable(name) != nullptr; };
    if (!session.WaitFor(done, patience)) throw Failure(fmt::format("{} was not {} within {} s", name, kind, patience));
}

void Expect(Session& session, Words& words) {
    const std::string kind = words.Next(), name = words.Next(), expected = words.Rest();
    if (kind != "text" && kind != "setting") throw Failure("cannot expect \"" + kind + '"');
    const std::string actual = kind == "text" ? session.TextOf(name) : Setting(name);
    // The expected text need not be repeated, as Run quotes the whole line in front of this
    // message.
    if (actual != expected) throw Failure(fmt::format("it is \"{}\"", actual));
}

void Drag(Session& session, Words& words) {
    const Vec2 from = words.Point(), to = words.Point();
    session.Drag(from, to, words.Number());
}

void SetDate(Session&, Words& words) {
    // Takes the rest of the line because the date and the time are separated by a blank.
    const auto date = DateTime::Parse(words.Rest());
    if (!date) throw Failure("expected yyyy-MM-dd HH:mm:ss");
    Platform::SetClock(*date);
}

void Print(Session& session, Words& words) {
    const std::string kind = words.Next(), name = words.Next();
    if (kind == "setting") return fmt::print("{} = {}\n", name, Setting(name));
    if (kind != "place") throw Failure("cannot print \"" + kind + '"');
    const Vec2 place = session.RequirePoint(name);
    fmt::print("{} = {:.0f} {:.0f}\n", name, place.x, place.y);
}

void Set(Session&, Words& words) {
    words.Expect("setting");
    const std::string key = words.Next();
    SetSetting(key, words.Rest());
}

void Tree(Session& session, Words& words) {
    // With a patience of 0 the node is expected to be there already.
    if (!words.IsEmpty()) return PrintTree(session.UntilShown(words.Next(), 0), 0);
    for (const Node* root : Scene::Roots()) PrintTree(*root, 0);
}

void RunBot(Session& session, Words&) {
    // A lost battle is no failure here; a script that needs a win must check for it.
    if (Fight(session).outcome == Outcome::Stuck) throw Failure("the battle did not end");
}

void Follow(Session& session, Words& words) {
    if (words.IsEmpty()) return FollowTutorial(session);
    const int step = static_cast<int>(words.Number());
    // `follow 5` stops once step 5 or a later one is presented, so a step that is skipped does not
    // matter.
    FollowTutorial(session, [&] { return PresentedStep() >= step; });
}

// Each command must take all of its words, or Run rejects the line. The lambdas capture nothing,
// which lets them convert to plain function pointers.
const std::map<std::string, void (*)(Session&, Words&)> kCommands{
    {"wait", [](Session& session, Words& words) { session.Wait(words.Number()); }},
    {"until", Until},
    {"tap", [](Session& session, Words& words) { session.Tap(words.Rest()); }},
    {"press", [](Session& session, Words& words) { session.Press(words.Rest()); }},
    {"release", [](Session& session, Words& words) { session.Release(words.Rest()); }},
    {"drag", Drag},
    {"key", [](Session& session, Words& words) { session.Key(ToLower(words.Next())); }},
    {"type", [](Session& session, Words& words) { session.Type(words.Rest()); }},
    {"date", SetDate},
    {"focus", [](Session& session, Words& words) { session.SetFocus(words.Next() == "on"); }},
    {"bot", RunBot},
    {"follow", Follow},
    {"expect", Expect},
    {"print", Print},
    {"set", Set},
    {"tree", Tree},
    {"shot", [](Session& session, Words& words) { session.Screenshot(words.Rest()); }},
};

}  // namespace

Script::Script(const std::string& text) : m_lines(Split(text, '\n')) {}

// Gives the index of the line after a `restart`, or 0 at the end of the script. The two cannot be
// confused, since that index is at least 1. A `restart` on the last line gives the number of
// lines, and the next call then runs nothing and returns 0.
std::size_t Script::Run(Session& session, std::size_t first) const {
    for (std::size_t index = first; index < m_lines.size(); ++index) {
        Words words(m_lines[index]);
        if (words.IsEmpty()) continue;
        try {
            const std::string name = words.Next();
            if (name == "restart") return index + 1;
            const auto command = kCommands.find(name);
            if (command == kCommands.end()) throw Failure("unknown command");
            command->second(session, words);
            // Catches surplus arguments; a comment at the end of the line is allowed, since
            // IsEmpty accepts it.
            if (!words.IsEmpty()) throw Failure("the line goes on too long");
        } catch (const std::exception& error) {
            // Counts from 1 and includes blank lines and comments, so the number matches the one
            // in an editor.
            throw Failure(fmt::format("line {} ({}): {}", index + 1, Trim(m_lines[index]), error.what()));
        }
    }
    return 0;
}

}  // namespace playtest
