#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/player/actions/BaseAction.h"
#include "game/player/actions/StateData.h"

namespace game {

/// The role's state machine. It queues action events and resolves one a frame against `StateData`. Whatever comes of
/// an event, it leaves the queue in that frame: a refused one is not tried again.
class ActionManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<ActionManager>& type);

    /// Ignores another role's events, and all of them once the game is over.
    void EventReceve(GameDefine::ActionEvent eventID, int roleID);
    void ActByActionID(GameDefine::RoleActionType actionID);
    bool IsActing(GameDefine::RoleActionType actionID) const;
    /// Crouched, or about to be: the last stance that the queue asks for is the crouch, or it asks for none and he is
    /// crouched now.
    bool IsGoingDown() const;
    /// The grenade has left the hand, so the throw may end.
    void GrenadeThrowOut();

private:
    struct Match {
        BaseAction* action;
        const StateData::Rule* rule;
    };

    void OnCreate() override;
    void OnFrame() override;

    BaseAction& Action(GameDefine::RoleActionType actionID) const;
    void StepAndCheck();
    bool CheckList(const BaseAction& action) const;
    void CollectMatches();
    void ActList();
    void Dequeue();
    void EventSetRoleDir(float direction, int roleID);

    // Clip events
    void AniEventFireBegin();
    void AniGrenadeFireEnd();
    void AniAvatarCallEnd();
    void AniEventRPGAimEnd();
    void AniEventSwapEnd();
    void AniEventSucessEnd();
    void AniEventDieEnd();
    void IgnoreClipEvent() {}

    int m_RoleID = 0;
    engine::Handle<engine::Animator> m_animator;
    std::vector<std::unique_ptr<BaseAction>> m_ActionList;  ///< In the order in which they are visited.
    std::deque<GameDefine::ActionEvent> m_EventList;
    GameDefine::ActionEvent m_EventID = GameDefine::ActionEvent::Event_Idle;  ///< The event being resolved.
    std::vector<Match> m_matches;
    bool m_AllowAct = true;
    bool m_reborn = true;  ///< Death leads to the revive offer rather than the fail board.
};

}  // namespace game
