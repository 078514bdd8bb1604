/*
 * Feeds random input to a running session, drawn from one seeded stream, so the order of the draws
 * shapes all that follows. Act picks a habit by weight, and SeekWayOut leans towards exits.
 * Gestures aimed at a control get their place from ChooseTarget, which counts how often each
 * control was chosen and so steers later choices to the neglected ones. Note records the actions
 * in a short trail. A change of scene draws a new battle plan, which decides whether Act hands
 * fights to the bot.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"
#include "game/enemy/EnemyBornManager.h"
#include "playtest/bot/Battle.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::size_t kTrailLength = 16;
// How many times likelier a wanted control is to be chosen than a fresh ordinary one: beside 30
// fresh ones it wins about half the time.
constexpr float kPreference = 30;
constexpr double kHour = 3600, kDay = 24 * kHour;

constexpr const char* kKeys[] = {"space", "r", "c", "a", "d", "q", "e", "g", "f", "h", "x", "p", "return", "tab"};
constexpr const char* kTexts[] = {"a",
                                  "12345678",
                                  " ",
                                  "中文名字",
                                  "a,b|c\n;",
                                  "<color=#f00>",
                                  "{0}%s",
                                  "\xff\xfe\1",
                                  "../../'\"",
                                  "-1",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr double kClockJumps[] = {600,       3 * kHour,  7 * kHour, kDay,  kDay,      kDay,       7 * kDay,
                                  31 * kDay, 366 * kDay, -kHour,    -kDay, -8 * kDay, -400 * kDay};

// Words in the names of controls.
constexpr const char* kExitWords[] = {"back", "close", "cancel", "return", "resume", "sure"};
constexpr const char* kBattleWords[] = {"scenebutton", "infinitebutton", "battle"};

bool IsNamedWith(const Node& control, std::span<const char* const> words) {
    const std::string name = ToLower(control.Name());
    return std::ranges::any_of(words, [&](const char* word) { return Contains(name, word); });
}

/// A canvas, or a veil over all that lies behind it.
bool IsScreen(const Node& node) {
    if (node.Get<Canvas>()) return true;
    const Image* image = node.Get<Image>();
    // Testing points just inside two opposite corners accepts a veil that falls slightly short of
    // the edges.
    const auto box = image && image->IsTouchable() ? Ui::ScreenBox(node) : std::nullopt;
    return box && box->Contains(Screen::Size() * 0.01f) && box->Contains(Screen::Size() * 0.99f);
}

/// The screens that hold the node, from the outermost in; only the outermost one when `outermost`.
std::string ScreenOf(const Node& held, bool outermost = false) {
    std::string name;
    for (const Node* node = &held; node; node = node->Parent()) {
        // The topmost node counts even when it is no screen. For a plain Root over a Canvas over a
        // veil, the full name is "Root/Canvas/veil" and the outermost one "Root/Canvas".
        if (!IsScreen(*node) && node->Parent()) continue;
        if (outermost && IsScreen(*node)) name.clear();
        name = name.empty() ? node->Name() : node->Name() + '/' + name;
    }
    return Replace(name, "(Clone)", "");
}

bool IsBattleRunning() {
    return game::EnemyBornManager::Instance() && Time::Scale() > 0;
}

}  // namespace

Monkey::Monkey(Session& session, std::uint64_t seed) : m_session(session), m_random(seed) {}

void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
        {630, &Monkey::TapControl},       {50, &Monkey::TapTwice}, {70, &Monkey::TapAnywhere},
        {50, &Monkey::TapWithTwoFingers}, {80, &Monkey::Drag},     {30, &Monkey::HoldWhileTapping},
        {10, &Monkey::TurnWheel},         {45, &Monkey::PressKey}, {1, &Monkey::PressBack},
        {10, &Monkey::LoseFocus},         {14, &Monkey::Type},     {10, &Monkey::JumpClock}};
    // The weights above add up to this. A draw of 700 falls to 70, to 20 and then to -50, which
    // picks TapAnywhere. Adding weight without raising this total would starve the last habits.
    constexpr int kAllHabits = 1000;

    // The exchange stores the new name and compares the old one, so the plan is drawn once per
    // change of scene: a quarter to fidget, half to win, a quarter to lose.
    if (std::exchange(m_scene, Scene::Name()) != Scene::Name()) {
        m_plan = AnyOf(std::array{BattlePlan::Fidget, BattlePlan::Win, BattlePlan::Win, BattlePlan::Lose});
        m_wantsBattle = Chance(0.1f);
    }
    if (Chance(0.002f)) m_wantsBattle = true;
    // The bot's turn and the typing below come on top of the habit drawn afterwards, so one call
    // may do up to three things.
    if (m_plan != BattlePlan::Fidget && IsBattleRunning() && Chance(0.3f)) PlayBattle(m_plan == BattlePlan::Lose);
    if (Input::TextFieldHasFocus() && Chance(0.7f)) Chance(0.8f) ? Type() : PressBack();

    int draw = m_random.Range(0, kAllHabits);
    for (const auto& [weight, habit] : kHabits) {
        if ((draw -= weight) >= 0) continue;
        (this->*habit)();
        break;
    }
    Linger();
}

void Monkey::SeekWayOut() {
    if (IsBattleRunning() && Chance(0.2f)) PlayBattle(/*idle=*/false);
    if (Chance(0.15f)) {
        Drag();
    } else if (Chance(0.1f)) {
        HoldWhileTapping();
    } else {
        Tap(ChooseTarget(/*favourExits=*/Chance(0.7f)));
    }
    m_session.Wait(0.6f);
}

std::string Monkey::Trail() const {
    std::string text;
    for (const std::string& action : m_trail) text += "    " + action + '\n';
    return text;
}

Monkey::Target Monkey::ChooseTarget(bool favourExits) {
    // A race in which each control's time is drawn by its weight: only the first few need a hit test.
    std::vector<std::pair<float, const Node*>> race;
    Scene::VisitActive([&](Node& node) {
        if (!node.Get<PointerHandler>()) return true;
        const auto chosen = m_timesChosen.find(node.Path());
        // A control chosen three times has a wear of 2, and so half the chance of a fresh one. The
        // root makes much-used controls fade slowly rather than drop out.
        const float wear = std::sqrt(1.f + (chosen == m_timesChosen.end() ? 0 : chosen->second));
        const bool isExit = IsNamedWith(node, kExitWords);
        const bool isWanted = favourExits ? isExit : m_wantsBattle && IsNamedWith(node, kBattleWords);
        // Multiplying by the wear cancels it in the time below, so a wanted control keeps its full
        // preference however often it was chosen. Exits that are not wanted get half the usual
        // chance, so screens are left less readily.
        const float appeal = isWanted ? kPreference * wear : isExit ? 0.5f : 1;
        // An exponential draw: the chance of getting the smallest time is in proportion to appeal
        // / wear. The lower bound of 1e-6 keeps the logarithm finite.
        race.emplace_back(-std::log(m_random.Range(1e-6f, 1.f)) * wear / appeal, &node);
        return true;
    });
    std::ranges::stable_sort(race, {}, &std::pair<float, const Node*>::first);

    for (const auto& [time, control] : race) {
        if (!m_session.TouchPoint(*control)) continue;
        const std::string path = control->Path();
        ++m_timesChosen[path];
        m_screens.insert(ScreenOf(*control));
        // A person cannot press a control sooner than it takes presses (docs/engine/ui.md); stray touches can.
        const Handle<const Node> chosen = control;
        m_session.UntilSettled(*control);
        // Frames may pass while the control settles, and it can be destroyed or covered in them,
        // so the handle is checked and the point measured again. Failing that, the touch lands
        // anywhere, under the path first chosen.
        const auto point = chosen ? m_session.TouchPoint(*chosen) : std::nullopt;
        return {path, point ? *point : AnyPoint()};
    }
    // A screen without controls, such as a mask that waits for the network, is reached all the same.
    const Vec2 point = AnyPoint();
    if (const Node* hit = Ui::HitTest(point)) m_screens.insert(ScreenOf(*hit, /*outermost=*/true));
    return {"nothing", point};
}

Vec2 Monkey::AnyPoint() {
    // Subtracting one keeps the point on the last pixel at most. The braces fix that x is drawn
    // before y, so a seed gives the same points each time.
    return Vec2{m_random.Range(0.f, 1.f), m_random.Range(0.f, 1.f)} * (Screen::Size() - 1.f);
}

void Monkey::Tap(const Target& target) {
    Note("tap " + target.path);
    ++m_taps;
    m_session.TapAt(target.point);
}

void Monkey::TapControl() {
    Tap(ChooseTarget());
}

void Monkey::TapTwice() {
    // Chosen once, so the second tap lands on the same point even if the first has changed what
    // lies there.
    const Target target = ChooseTarget();
    Tap(target);
    Tap(target);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    const Node* hit = Ui::HitTest(point);
    Tap({hit ? hit->Path() : "nothing", point});
}

void Monkey::TapWithTwoFingers() {
    const std::array targets{ChooseTarget(), ChooseTarget()};
    const std::array fingers{m_session.NewFinger(), m_session.NewFinger()};
    Note(fmt::format("tap {} and {} together", targets[0].path, targets[1].path));
    m_taps += 2;
    // The step comes after both feeds, so the two fingers go down in one frame and lift together
    // in a later one.
    for (const auto feed : {Input::FeedTouchDown, Input::FeedTouchUp}) {
        for (int index : {0, 1}) feed(fingers[index], targets[index].point);
        m_session.Step();
    }
}

void Monkey::HoldWhileTapping() {
    const Target held = ChooseTarget();
    const int finger = m_session.NewFinger();
    Note("hold " + held.path);
    Input::FeedTouchDown(finger, held.point);
    m_session.Wait(m_random.Range(0.05f, 1.5f));
    if (Chance(0.5f)) TapControl();
    Linger();
    Note("let go");
    // Without this the finger would stay pressed through all later actions.
    Input::FeedTouchUp(finger, held.point);
    m_session.Step();
}

void Monkey::Drag() {
    const Target from = ChooseTarget();
    const Vec2 to = Chance(0.3f) ? ChooseTarget().point : AnyPoint();
    Note(fmt::format("drag from {} to {:.0f} {:.0f}", from.path, to.x, to.y));
    m_session.Drag(from.point, to, m_random.Range(0.f, 0.5f));
}

void Monkey::TurnWheel() {
    Note("turn the wheel");
    Input::FeedHover(AnyPoint());
    Input::FeedWheel(m_random.Range(-10.f, 10.f));
    m_session.Step();
}

void Monkey::PressKey() {
    const std::string key = AnyOf(kKeys);
    Note("key " + key);
    m_session.Key(key);
}

void Monkey::PressBack() {
    const std::string key = Chance(0.5f) ? "escape" : "backspace";
    Note("key " + key);
    m_session.Key(key);
}

void Monkey::Type() {
    Note("type");
    m_session.Type(AnyOf(kTexts));
}

void Monkey::LoseFocus() {
    Note("lose focus");
    m_session.SetFocus(false);
    Linger();
    m_session.SetFocus(true);
}

void Monkey::JumpClock() {
    Platform::SetClock(Platform::Now().AddSeconds(AnyOf(kClockJumps)));
    Note("date " + Platform::Now().Format());
}

void Monkey::PlayBattle(bool idle) {
    Note(idle ? "stand idle" : "let the bot fight");
    // Stopping once the controls go leaves the monkey to meddle with the kill camera and the boards' entrances.
    Fight(m_session, {.idle = idle, .patience = m_random.Range(2.f, 60.f), .stopEarly = [&] {
                          return !IsBattleRunning() || !Scene::Find("fireButton");
                      }});
}

void Monkey::Linger() {
    if (Platform::IsQuitRequested() || Chance(0.35f)) return;
    // Of these waits 80% last up to 0.5 s, 18% up to 1.5 s and 2% up to 8 s, so long pauses happen
    // without slowing the run much.
    m_session.Wait(m_random.Range(0.f, Chance(0.8f) ? 0.5f : Chance(0.9f) ? 1.5f : 8.f));
}

void Monkey::Note(const std::string& action) {
    m_trail.push_back(fmt::format("{:.2f}s {}", Time::RealNow(), action));
    if (m_session.Options().verbose) fmt::print(stderr, "{}\n", m_trail.back());
    if (m_trail.size() > kTrailLength) m_trail.pop_front();
}

}  // namespace playtest
