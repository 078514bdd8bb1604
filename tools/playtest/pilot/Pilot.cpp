/*
 * Drives the menus as a player would, by waiting for a control to be usable and then tapping it.
 * Await does the waiting: it clears pop-ups between looks and throws a Failure when time runs out.
 * GoHome brings the game to a known starting point, from which Open, ChooseLevel and OpenRanking
 * go on. StartLevel expects a level to be chosen, and LeaveBattle leads back to the menu.
 */
#include "playtest/pilot/Pilot.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/menu/map/Pager.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/pilot/Closers.h"

namespace playtest {

using namespace engine;
using game::GlobalData;
using game::MainFunc;

namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kSlideSeconds = 0.7f;  ///< For a screen or a page to come to rest.

constexpr const char* kBoardExits[] = {"exitButtonFirst", "resultFailImage/exit", "resultSucessImage2/ok"};

bool IsInMenu() {
    return Scene::Name() == "MenuScene";
}

bool IsShown(const MainFunc::Screen& screen) {
    // The null test matters: a missing screen would otherwise equal a missing current menu and
    // then be dereferenced.
    return IsInMenu() && screen && screen == MainFunc::m_currentMenu && screen->IsActive();
}

std::string WhatIsInFront() {
    const Node* front = Ui::HitTest(Screen::Size() / 2.f);
    return fmt::format("the scene is {}, with {} in front", Scene::Name(), front ? front->Path() : "nothing");
}

}  // namespace

void Pilot::GoHome() {
    // Each pass acts on what it finds and reports false until the main menu itself is ready, so
    // one loop copes with the start button, open windows and screens with a way back.
    Await("the main menu", [&] {
        TapIfAny(Usable("startGame"));
        if (!IsInMenu() || TapIfAny(WindowCloser(m_session))) return false;
        if (IsShown(MainFunc::m_mainMenu)) return Usable("SceneButton") && Usable("Imagefuc1");
        if (Usable("BackBtn") && IsShown(MainFunc::m_currentMenu)) {
            m_session.Tap("BackBtn");
            m_session.Wait(kSlideSeconds);
        }
        return false;
    });
}

void Pilot::Open(MenuScreen screen) {
    GoHome();
    Tap(fmt::format("Imagefuc{}", static_cast<int>(screen)));
    Await("a screen of the bottom bar",
          [] { return IsShown(MainFunc::m_currentMenu) && !IsShown(MainFunc::m_mainMenu); });
    Pause(kSlideSeconds);
}

void Pilot::ChooseLevel(int level) {
    if (!IsShown(MainFunc::m_levelMenu)) {
        GoHome();
        Tap("SceneButton");
    }
    const bool isGeneral = GlobalData::isLevelSimple(level);
    Tap(isGeneral ? "difficultyManager/simple" : "difficultyManager/difficult");
    TurnMapTo(GlobalData::getLevelPage(level) - 1);
    // The other difficulty starts its button numbers afresh: if m_maxLevelCount were 200, level
    // 130 would be level_30.
    Tap(fmt::format("level_{}", isGeneral ? level : level - game::SaveManager::m_maxLevelCount / 2));
    if (GlobalData::levelNum() != level) {
        throw Failure(fmt::format("the map chose level {}, not {}", GlobalData::levelNum(), level));
    }
}

void Pilot::TurnMapTo(int page) {
    const Handle pager = MainFunc::m_levelMenu->GetInChildren<game::DirectionButtonEvent>();
    Await("the map's page", [&] {
        if (pager->getCurrentPage() == page) return true;
        Tap(pager->getCurrentPage() < page ? "directionButton/rightButton" : "directionButton/leftButton");
        // Lets the page come to rest before its number is read again; a second tap too early could
        // overshoot.
        m_session.Wait(kSlideSeconds);
        return false;
    });
}

bool Pilot::IsLevelBarred() const {
    return Scene::Find("levelLockPanel") != nullptr;
}

void Pilot::StartLevel(const std::function<void()>& shop) {
    Tap("battleStart");
    Pause(kGlanceSeconds);
    // The shop gets its turn after the first button and before the one that starts the battle. An
    // empty function is skipped.
    if (shop) shop();
    Tap("itemBattleButton");
    AwaitBattle();
}

void Pilot::OpenRanking() {
    if (IsShown(MainFunc::m_rankCanvas)) return;
    GoHome();
    Tap("InfiniteButton");
    Await("the ranking", [] { return IsShown(MainFunc::m_rankCanvas); });
}

void Pilot::StartEndless(bool resume) {
    OpenRanking();
    Tap(resume                             ? "notice/continueButton"
        : Scene::Find("firstBattleButton") ? "firstBattleButton"
                                           : "notice/battleButton");
    AwaitBattle();
}

void Pilot::AwaitBattle() {
    // Waits without Await, so no pop-up is tapped while the battle loads.
    if (!m_session.WaitFor([] { return game::EnemyBornManager::Instance() != nullptr; }, Session::kPatience)) {
        throw Failure("the battle did not start: " + WhatIsInFront());
    }
}

void Pilot::LeaveBattle() {
    constexpr float kLongestEnding = 60;
    const auto leave = [&] {
        // Every exit is tried on each pass, since one board may follow another.
        for (const char* exit : kBoardExits) TapIfAny(Usable(exit));
        return IsInMenu();
    };
    Await("the way out of the battle", leave, kLongestEnding);
    Pause(kSlideSeconds);
}

void Pilot::RestFor(int level) {
    constexpr double kRestSeconds = 5 * 60 * 60;
    const auto hasEnergy = [&] {
        return game::EnergyMgr::Instance().getCurrentEnergy() >= game::level::Instance().getIntById(level, "energy");
    };
    if (hasEnergy()) return;
    // The clock moves while the game is out of focus, so the game meets the five hours on its
    // return, as after a real absence. One rest must suffice, or the wait below fails.
    m_session.SetFocus(false);
    Platform::SetClock(Platform::Now().AddSeconds(kRestSeconds));
    m_session.SetFocus(true);
    Await("energy after a rest", hasEnergy);
}

void Pilot::Tap(std::string_view path) {
    Await(path, [&] { return Usable(path) != nullptr; });
    // Await returns without a further frame once the control is usable, so this second search
    // finds it too.
    m_session.Tap(*Usable(path));
}

void Pilot::Tap(const Node& control) {
    // Frames run during the wait and may destroy the control. The handle then turns null, and the
    // wait ends in a Failure rather than a dangling access.
    const Handle<const Node> held = &control;
    Await(control.Path(), [&] {
        if (held && !IsUsable(*held)) ScrollTowards(*held);
        return held && IsUsable(*held);
    });
    m_session.Tap(control);
}

void Pilot::ScrollTowards(const Node& control) {
    constexpr float kStroke = 0.35f;  // Of the list's height.
    const ScrollView* list = control.GetInParents<ScrollView>();
    if (!list) return;
    const Box view = *Ui::ScreenBox(*list->GetNode());
    const float above = Ui::ScreenBox(control)->Center().y - view.Center().y;
    // Each call makes one stroke, and the caller's wait repeats it. In a list 400 high the reach
    // is 140: a control 300 from the centre comes to 160, then to 20, if the list follows the
    // finger.
    const float reach = view.Size().y * kStroke;
    if (std::abs(above) < reach) return;

    // Resting the finger before lifting it keeps the list from coasting.
    const int finger = m_session.NewFinger();
    const Vec2 from = view.Center(), to = from - Vec2(0, std::copysign(reach, above));
    Input::FeedTouchDown(finger, from);
    for (float share : {0.25f, 0.5f, 0.75f, 1.f}) {
        m_session.Step();
        Input::FeedTouchMove(finger, Lerp(from, to, share));
    }
    m_session.Wait(kSlideSeconds);
    Input::FeedTouchUp(finger, to);
    m_session.Step();
}

void Pilot::Await(std::string_view goal, const std::function<bool()>& done, float seconds) {
    const double end = Time::PreciseRealNow() + seconds;
    // Closing a pop-up skips the goal for that pass, so success means that no pop-up with a
    // reachable closer was left at that moment.
    while (TapIfAny(PopUpCloser(m_session)) || !done()) {
        if (Time::PreciseRealNow() > end)
            throw Failure(fmt::format("waited in vain for {}: {}", goal, WhatIsInFront()));
        m_session.Wait(kGlanceSeconds);
    }
}

void Pilot::Pause(float seconds) {
    m_session.Wait(seconds);
    // The goal is always met, so this ends on the first look that finds no pop-up to close.
    Await("the last pop-up to close", [] { return true; });
}

Node* Pilot::Usable(std::string_view path) const {
    // Several nodes may answer to one path, so the first usable one is taken, not the first found.
    for (Node* node : FindAll(path)) {
        if (IsUsable(*node)) return node;
    }
    return nullptr;
}

bool Pilot::IsUsable(const Node& control) const {
    const Control* behaviour = control.Get<Control>();
    // A node without a Control needs only to be within touch.
    return (!behaviour || behaviour->IsUsable()) && m_session.TouchPoint(control);
}

bool Pilot::TapIfAny(const Node* control) {
    if (control) m_session.Tap(*control);
    return control != nullptr;
}

}  // namespace playtest
