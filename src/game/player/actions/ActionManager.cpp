/*
 * Runs a role's actions as a state machine fed by a queue of events. `EventReceve()` queues what
 * is sent to this role; once a frame `OnFrame()` steps the actions, looks up the oldest event in
 * the rules of `StateData`, ends the actions those rules match, announces the next ones and drops
 * the event. Several actions can be active at once, and any of them can veto an event. Animation
 * clips call the operations bound in `Describe()`, which unlock an action, send a further event or
 * open the board that ends the battle.
 */
#include "game/player/actions/ActionManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/menu/PopUiManager.h"
#include "game/player/actions/RoleActions.h"
#include "game/player/role/RoleController.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;
using GameDefine::ActionEndType;
using GameDefine::ActionEvent;
using GameDefine::RoleActionType;
using enum GameDefine::ConditiopnID;

namespace {
constexpr float kFireClipSpeed = 4;
}

void ActionManager::Describe(ComponentType<ActionManager>& type) {
    type.Field("m_RoleID", &ActionManager::m_RoleID);

    type.Operation("AniEventFireBegin", &ActionManager::AniEventFireBegin);
    type.Operation("AniGrenadeFireEnd", &ActionManager::AniGrenadeFireEnd);
    type.Operation("AniAvatarCallEnd", &ActionManager::AniAvatarCallEnd);
    type.Operation("AniEventRPGAimEnd", &ActionManager::AniEventRPGAimEnd);
    type.Operation("AniEventSwapEnd", &ActionManager::AniEventSwapEnd);
    type.Operation("AniEventSucessEnd", &ActionManager::AniEventSucessEnd);
    type.Operation("AniEventDieEnd", &ActionManager::AniEventDieEnd);
    // These events are bound to one shared handler, so that a clip that carries them still finds
    // an operation by that name.
    for (const char* event : {"AniEventAimBegin", "AniEventCrouchBegin", "AniEventCrouchEnd", "AniEventReloadBegin",
                              "AniEventReloadEnd", "AniEventRPGFireEnd", "AniEventStandEnd", "AniGrenadeAimEnd",
                              "AniGrenadeFire", "AniEventFireEnd", "AniEventThrowEnd", "ThrowGrenades"}) {
        type.Operation(event, &ActionManager::IgnoreClipEvent);
    }
}

void ActionManager::OnCreate() {
    // The flag lives in the profile, which outlasts a battle. Left set from the last one, it would
    // make `EventReceve()` drop every event.
    PlayerDataManager::GetInstance().m_IsGameOver = false;
    m_animator = GetNode()->Require<Animator>();
    m_ActionList = MakeRoleActions({m_animator, GetNode()->Require<RoleController>(), m_RoleID});
    // Two idle actions are started, so the role begins with more than one action to match events
    // against.
    ActByActionID(RoleActionType::E_UpIdle);
    ActByActionID(RoleActionType::E_Idle);

    Listen(EventName::ACTIONEVENT, &ActionManager::EventReceve);
    // Both kinds of event feed the same queue and are handled in their order of arrival.
    Listen(EventName::UPACTIONEVENT, &ActionManager::EventReceve);
    Listen(EventName::ROLEACTIONDIR, &ActionManager::EventSetRoleDir);
    // From then on a fall ends in the fail board instead of the offer to revive, unless the battle
    // is won.
    Listen(EventName::NO_REBORN, [this] { m_reborn = false; });
}

void ActionManager::EventReceve(ActionEvent eventID, int roleID) {
    if (PlayerDataManager::GetInstance().m_IsGameOver || roleID != m_RoleID) return;
    m_EventList.push_back(eventID);
    // `m_EventID` mirrors the head of the queue. With Run waiting, a new Crouch goes behind it and
    // Run remains the event to handle.
    m_EventID = m_EventList.front();
}

// Skips the queue: the direction is a continuous value that goes straight to the animator and
// changes no action.
void ActionManager::EventSetRoleDir(float direction, int roleID) {
    if (roleID == m_RoleID) m_animator->SetFloat("Dir", direction);
}

void ActionManager::OnFrame() {
    StepAndCheck();
    if (m_AllowAct) {
        // The matches are gathered before any is acted on. `ActList()` starts new actions, and one
        // of those must not be matched against the event that started it.
        CollectMatches();
        // An event that stayed at the head of the queue would fail again in every frame.
        Guarded("ActionManager", [this] { ActList(); });
    }
    // Runs after a veto too: a rejected event is dropped, not tried again in the next frame.
    Dequeue();
}

void ActionManager::StepAndCheck() {
    for (const auto& action : m_ActionList) {
        action->Step();
        if (!action->IsActive()) continue;
        m_AllowAct = CheckList(*action);
        // Leaving at the first veto keeps a later action from overwriting it. The actions further
        // down the list are not stepped in that frame.
        if (!m_AllowAct) return;
    }
}

bool ActionManager::CheckList(const BaseAction& action) const {
    for (const StateData::Rule& rule : StateData::GetInstance().Rules()) {
        // The first rule for this event and action decides, and no rule at all means consent. A
        // reject that comes after another rule for the same pair passes here and stops `ActList()`
        // instead.
        if (rule.event == m_EventID && rule.action == action.Type()) return rule.condition != C_Reject;
    }
    return true;
}

void ActionManager::CollectMatches() {
    m_matches.clear();
    for (const auto& action : m_ActionList) {
        if (!action->IsActive()) continue;
        for (const StateData::Rule& rule : StateData::GetInstance().Rules()) {
            // An action with two rules for the event is entered twice, in the order of the rules.
            if (rule.event == m_EventID && rule.action == action->Type()) m_matches.push_back({action.get(), &rule});
        }
    }
}

void ActionManager::ActList() {
    for (const auto& [action, rule] : m_matches) {
        switch (rule->condition) {
            case C_Reject:
                // Drops this match and those after it; what earlier matches have ended and started
                // stays so.
                return;
            case C_NO:
            case C_Allow:
                // These two conditions wait for the action's own leave to change, and `C_Break`
                // and `C_Force` do not. An action still locked loses the event, because
                // `OnFrame()` dequeues it anyway.
                if (!action->m_IsCanChange) return;
                action->OnEnd(ActionEndType::T_End);
                break;
            case C_Break:
            case C_Force:
                action->OnEnd(ActionEndType::T_Break);
                break;
        }
        // The old action has been ended by now, so its successor starts after that clean-up and
        // not before it.
        ActByActionID(rule->next);
    }
}

void ActionManager::Dequeue() {
    if (m_EventList.empty()) return;
    m_EventList.pop_front();
    // Falls back to the empty event, or else the last one handled would be matched again in each
    // frame.
    m_EventID = m_EventList.empty() ? ActionEvent::Event_Empty : m_EventList.front();
}

void ActionManager::ActByActionID(RoleActionType actionID) {
    // The ID is offered to every action in the list, along with the role's number.
    for (const auto& action : m_ActionList) action->EventActionReceve(actionID, m_RoleID);
}

BaseAction& ActionManager::Action(RoleActionType actionID) const {
    // The action must be in the list, as the search result is used directly. One star is for the
    // iterator, the other for the pointer it yields.
    return **std::ranges::find(m_ActionList, actionID, &BaseAction::Type);
}

bool ActionManager::IsActing(RoleActionType actionID) const {
    return std::ranges::any_of(m_ActionList,
                               [&](const auto& action) { return action->Type() == actionID && action->IsActive(); });
}

bool ActionManager::IsGoingDown() const {
    using enum ActionEvent;
    // Read from the newest event back, since the last request wins. Crouch followed by Run gives
    // false even while the role still crouches, and Run followed by Crouch gives true. Other
    // events are passed over, and if none decides, the current action does.
    for (auto event = m_EventList.rbegin(); event != m_EventList.rend(); ++event) {
        if (*event == Event_Crouch || *event == Event_ForceCrouch) return true;
        if (*event == Event_Idle || *event == Event_Run) return false;
    }
    return IsActing(RoleActionType::E_Crouch);
}

void ActionManager::GrenadeThrowOut() {
    // Ends nothing by itself: it lets a `C_NO` or `C_Allow` rule end the throw when the next
    // fitting event comes.
    Action(RoleActionType::E_GrenadesFire).m_IsCanChange = true;
}

void ActionManager::AniEventFireBegin() {
    m_animator->SetFloat("FireSpeed", kFireClipSpeed);
}

void ActionManager::AniGrenadeFireEnd() {
    // The clip's event counts only while the animator is still in the throwing state; if it has
    // moved on, no crouch is forced on the role.
    if (m_animator->IsInState("FireGrenadeTree")) {
        EventBus::Send(EventName::ACTIONEVENT, ActionEvent::Event_Crouch, m_RoleID);
    }
}

void ActionManager::AniAvatarCallEnd() {
    if (!PlayerDataManager::GetInstance().m_IsGameOver) {
        EventBus::Send(EventName::ACTIONEVENT, ActionEvent::Event_Crouch, m_RoleID);
    }
}

void ActionManager::AniEventRPGAimEnd() {
    Action(RoleActionType::E_RPG_Aim).m_IsCanChange = true;
}

void ActionManager::AniEventSwapEnd() {
    EventBus::Send(EventName::UPACTIONEVENT, ActionEvent::Event_UpIdle, m_RoleID);
}

void ActionManager::AniEventSucessEnd() {
    EventBus::Send(EventName::POPSUCESSBOARD);
}

// A battle won while the role fell was won first: his fall ends in the win's board, and no revival is sold for it
// (docs/decisions.md).
void ActionManager::AniEventDieEnd() {
    // The first level's ending leaves the battle by itself (docs/decisions.md).
    if (GameModeManager::Instance().IsWonByEscape()) return;
    // Asked before `m_reborn`, so a win outranks both the revival offer and the fail board.
    if (GameModeManager::Instance().IsWon()) {
        EventBus::Send(EventName::POPSUCESSBOARD);
    } else if (m_reborn) {
        PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_ReBorn, true);
    } else {
        EventBus::Send(EventName::POPFAILBOARD);
    }
}

}  // namespace game
