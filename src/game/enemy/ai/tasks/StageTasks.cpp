// Staging: cameras, the battle controls, effects, sounds and poses.

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/CommomEffect.h"
#include "game/battle/effects/EffectOnBoss.h"
#include "game/battle/effects/PlayEffectView.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Layers.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/BossBar.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/player/camera/CameraManager.h"
#include "game/player/camera/FPSCameraController.h"

namespace game {
namespace {

using engine::Bound;
using engine::Node;
using engine::TaskType;
using NodeHandle = engine::Handle<Node>;

// ---- Cameras and controls

bool IsEndless() {
    // Asked by both AcCameraAct and IsCamMoveDone. They have to agree: the first plays no shot in
    // this mode, so the second must report it as over, or a tree that waits for the shot would
    // depend on one that was never begun.
    return GlobalData::CurModeType() == EN_MODETYPE::E_Infinite;
}

/// Plays a row of `CameraConfig`, except in the endless mode.
class AcCameraAct : public UnitTask {
public:
    static void Describe(TaskType<AcCameraAct>& type) { type.Field("m_ActionID", &AcCameraAct::m_ActionID); }

private:
    // Does not wait for the shot to finish. A tree that needs to wait polls IsCamMoveDone
    // afterwards.
    Status OnTick() override {
        if (!IsEndless()) {
            // Has to come before playCameraAction, which takes no argument and so depends on the
            // row chosen here.
            CameraManager::GetInstance().CreateCamera(*m_ActionID);
            CameraManager::GetInstance().playCameraAction();
        }
        return Status::Success;
    }

    Bound<int> m_ActionID;
};

bool IsCamMoveDone(UnitTask&) {
    return IsEndless() || CameraManager::GetInstance().GetActionIsOver();
}

class AcPlayCameraAction : public UnitTask {
public:
    static void Describe(TaskType<AcPlayCameraAction>& type) {
        type.Field("m_Clipname", &AcPlayCameraAction::m_Clipname);
        type.Field("m_CameraTra", &AcPlayCameraAction::m_CameraTra);
    }

private:
    // Plays in the endless mode too, unlike AcCameraAct. Without a camera node the clip is
    // skipped, and the task still succeeds.
    Status OnTick() override {
        if (*m_CameraTra) CameraManager::GetInstance().PlayCamAnimation(*m_Clipname, *m_CameraTra);
        return Status::Success;
    }

    Bound<std::string> m_Clipname;
    Bound<NodeHandle> m_CameraTra;
};

/// Puts the scene's two anchors for boss shots into variables.
class CamAcConfig : public UnitTask {
public:
    static void Describe(TaskType<CamAcConfig>& type) {
        type.Field("m_BossTra", &CamAcConfig::m_BossTra);
        type.Field("m_CameraTra", &CamAcConfig::m_CameraTra);
    }

private:
    // Searches the scene at set-up and keeps handles, so a tick only copies them. A missing anchor
    // is logged here, not on every tick.
    void OnSetUp() override {
        m_bossPos = FindAnchor("BossPos");
        m_cameraPos = FindAnchor("CameraPos");
    }
    Status OnTick() override {
        // An anchor that is missing leaves its variable as it was, instead of overwriting it with
        // null. The task succeeds even if neither was found.
        if (m_bossPos) *m_BossTra = m_bossPos;
        if (m_cameraPos) *m_CameraTra = m_cameraPos;
        return Status::Success;
    }

    static Node* FindAnchor(const std::string& name) {
        Node* anchor = engine::Scene::Find(name);
        if (!anchor) Logger::LogWarning(name + " is null !");
        return anchor;
    }

    Bound<NodeHandle> m_BossTra;
    Bound<NodeHandle> m_CameraTra;
    NodeHandle m_bossPos;
    NodeHandle m_cameraPos;
};

/// Begins or ends, once in a life, a close-up of "m_target": by default the unit's first place.
class SendFovToCam : public UnitTask {
public:
    static void Describe(TaskType<SendFovToCam>& type) { type.Field("m_fovTo", &SendFovToCam::m_fovTo); }

private:
    // Fills "m_target" only while it is zero, which stands for "not set", so a point that an
    // earlier task stored is kept. A unit without a place uses its own position.
    void OnStart() override {
        const Node* place = FirstPlace(Unit());
        if (Point("m_target") == engine::kZero) Point("m_target") = (place ? place : GetNode())->Position();
    }
    Status OnTick() override {
        // Sets the flag as it reads it, so later ticks succeed without an event. The flag belongs
        // to this task object: one task that begins the close-up and another that ends it each
        // send their own event.
        if (std::exchange(m_sent, true)) return Status::Success;
        if (m_fovTo) {
            engine::EventBus::Send(EventName::CAMERA_FEATURE_BEGIN, Point("m_target"));
        } else {
            // Carries no point, since only the beginning needs to know where to look.
            engine::EventBus::Send(EventName::CAMERA_FEATURE_END);
        }
        return Status::Success;
    }

    bool m_fovTo = false;
    bool m_sent = false;
};

/// Takes the camera and the controls from the player, or hands them back together with the boss bar.
class SetCamEnable : public UnitTask {
public:
    static void Describe(TaskType<SetCamEnable>& type) { type.Field("m_enable", &SetCamEnable::m_enable); }

private:
    Status OnTick() override {
        // Checked before anything is switched, so a failure leaves the camera, the controls and
        // the boss bar as they were.
        EnemyBornManager* spawner = EnemyBornManager::Instance();
        if (!spawner) return Status::Failure;
        // The camera and the controls are each optional: if one is missing, the other is still
        // switched and the task succeeds.
        if (FPSCameraController* camera = spawner->CamCtl()) camera->SetEnabled(m_enable);
        if (Node* controls = spawner->Joy()) controls->SetActive(m_enable);
        // Sent in both directions, when the controls come back as well as when they are taken.
        engine::EventBus::Send(EventName::GIVEUPFIRE);
        BossBar::Show(m_enable);
        return Status::Success;
    }

    bool m_enable = false;
};

// Switches the controls and the boss bar only; the camera stays as it is and no GIVEUPFIRE is
// sent, which sets it apart from SetCamEnable.
class SetFightUi : public UnitTask {
public:
    static void Describe(TaskType<SetFightUi>& type) { type.Field("m_bVisible", &SetFightUi::m_bVisible); }

private:
    Status OnTick() override {
        // Held by reference, so the node found below is stored in the variable and later ticks
        // skip the search. If there is none, the search is repeated on the next tick and the bar
        // is switched all the same.
        NodeHandle& controls = Var<NodeHandle>("m_sceneUI");
        if (!controls) controls = engine::Scene::Find("joyStickControl");
        if (controls) controls->SetActive(m_bVisible);
        BossBar::Show(m_bVisible);
        return Status::Success;
    }

    bool m_bVisible = false;
};

/// Hides the phantom far under the ground, or brings him back.
class SetRoleVisible : public UnitTask {
public:
    static void Describe(TaskType<SetRoleVisible>& type) { type.Field("IsShowRole", &SetRoleVisible::IsShowRole); }

private:
    Status OnTick() override {
        constexpr float kDepth = 1000;
        // The figure serves only as a test: unless it is in the scene with a mesh, nothing moves.
        // What moves is the task's own node.
        const Node* figure = engine::Scene::Find("m007_sqs");
        const auto* mesh = figure ? figure->GetInChildren<engine::MeshRenderer>() : nullptr;
        // The move is relative, so hiding and showing must alternate. From a height of 2, hiding
        // leads to -998 and showing back to 2, but hiding twice would lead to -1998.
        if (mesh) GetNode()->SetPosition(GetNode()->Position() + engine::kUp * (IsShowRole ? kDepth : -kDepth));
        return Status::Success;
    }

    bool IsShowRole = false;
};

/// Keeps the target's head in "m_target", and marks the ground from under the unit towards it.
bool SetTargetWarn(UnitTask& task) {
    constexpr float kGroundSearch = 10;
    constexpr float kMarkSeconds = 2;
    const GameModeManager& mode = GameModeManager::Instance();
    const Node* target = mode.GetEnemyTarget(GameModeManager::Head);
    // Fails before "m_target" is written, so the last known point remains.
    if (!target) return false;
    task.Point("m_target") = target->Position();

    const engine::Vec3 head = task.Unit().m_hitPoint->GetNode()->Position();
    // Points from the head to the unit's own position, not straight down, so the ray follows the
    // body if it leans.
    const engine::Vec3 down = task.GetNode()->Position() - head;
    // Finding no ground within reach only leaves out the mark. The step still succeeds, because
    // "m_target" has been updated.
    if (const auto ground = engine::Physics::CastRay(head, down, kGroundSearch, Layers::Mask::EnemyBlockers)) {
        PlayEffectView::Play("warn", kMarkSeconds, ground->point, mode.GetEnemyTarget(GameModeManager::Whole));
    }
    return true;
}

/// Slashes the screen after a delay.
class SetZombieAttack : public UnitTask {
public:
    // The labels in Describe follow the order of these values: None 0, RightHand 1, LeftHand 2.
    // Keep both lists in step when adding a hand; Max has no label and cannot be chosen by one.
    enum Hand { None, RightHand, LeftHand, Max };

    static void Describe(TaskType<SetZombieAttack>& type) {
        type.Choice("m_hand", &SetZombieAttack::m_hand, {"None", "RightHand", "LeftHand"});
        type.Field("m_delay", &SetZombieAttack::m_delay);
    }

private:
    // Succeeds at once, and the event follows later. The callback reads m_hand from this task when
    // the delay ends.
    Status OnTick() override {
        // Not once the unit has left the fight: a dead zombie's claw marks would tell of a blow that never came.
        WhileAlive("SendZombieAttack", m_delay,
                   [this] { engine::EventBus::Send(EventName::SHOW_ZOMBIE_ATTACK, &Unit(), m_hand); });
        return Status::Success;
    }

    Hand m_hand = None;
    float m_delay = 0;
};

// ---- Effects, sounds and poses

/// Shows one of a boss's own effects, or with `m_bWorld` leaves an effect where the unit stands.
class PlayEffect : public UnitTask {
public:
    static void Describe(TaskType<PlayEffect>& type) {
        type.Field("m_effectName", &PlayEffect::m_effectName);
        type.Field("m_destroy", &PlayEffect::m_destroy);
        type.Field("m_bWorld", &PlayEffect::m_bWorld);
        type.Field("m_delayPlay", &PlayEffect::m_delayPlay);
    }

private:
    // The delay applies only with `m_bWorld`; a boss's own effect starts in this tick. A unit
    // without `EffectOnBoss` shows nothing and still succeeds.
    Status OnTick() override {
        if (m_bWorld) {
            // Even if the unit has left the fight by then: the effect belongs to the world, where it was begun.
            engine::Scheduler::After(this, "PlayWorldEffect", m_delayPlay, [this] { PlayInWorld(); });
        } else if (auto* effects = GetNode()->Get<EffectOnBoss>()) {
            effects->PlayEffect(m_effectName, m_destroy);
        }
        return Status::Success;
    }

    // Runs when the delay has passed and reads the node then, so a unit that has walked on leaves
    // the effect at its new position.
    void PlayInWorld() const {
        const engine::Vec3 angles = GetNode()->EulerAngles();
        // Drops the pitch and keeps the other two angles, so a unit that tilts forwards does not
        // tilt the effect: (30, 90, 0) becomes (0, 90, 0).
        const engine::Quat level = engine::Euler(0, angles.y, angles.z);
        PlayEffectView::Play(m_effectName, m_destroy, GetNode()->Position(), level, nullptr);
    }

    std::string m_effectName;
    float m_destroy = 0;  ///< Seconds that it shows.
    bool m_bWorld = false;
    float m_delayPlay = 0;
};

/// Shows or hides a row of `effectConfig` at the unit.
class ShowEffect : public UnitTask {
public:
    static void Describe(TaskType<ShowEffect>& type) {
        type.Field("m_effectID", &ShowEffect::m_effectID);
        type.Field("m_IsShow", &ShowEffect::m_IsShow);
    }

private:
    Status OnTick() override {
        // Runs before ShowEffect even when the task is there to hide, since the row and the node
        // are given only here.
        m_effect.CreateEffect(*GetNode(), *m_effectID);
        m_effect.ShowEffect(m_IsShow, 0);
        return Status::Success;
    }

    Bound<int> m_effectID;
    bool m_IsShow = false;
    // A member and not a local, so the same object serves every tick of this task.
    CommomEffect m_effect;
};

class HangPointEffect : public UnitTask {
public:
    static void Describe(TaskType<HangPointEffect>& type) {
        type.Field("m_hangName", &HangPointEffect::m_hangName);
        type.Field("m_effectId", &HangPointEffect::m_effectId);
        type.Field("m_delayTime", &HangPointEffect::m_delayTime);
    }

private:
    // Passes the hang point as the last argument, with no offset or rotation of its own, where
    // PlayInWorld passes a world position and null. Fails if the unit has no node of that name.
    Status OnTick() override {
        Node* hangPoint = FindHangPoint(*GetNode(), m_hangName);
        if (hangPoint) PlayEffectView::Play(m_effectId, m_delayTime, engine::kZero, engine::kNoRotation, hangPoint);
        return SucceedIf(hangPoint);
    }

    std::string m_hangName = "Bone001";
    std::string m_effectId = "cowboyranshaoping";
    float m_delayTime = 0;  ///< Seconds that it shows.
};

class AcPlayEffectVoice : public UnitTask {
public:
    static void Describe(TaskType<AcPlayEffectVoice>& type) {
        type.Field("m_voiceName", &AcPlayEffectVoice::m_voiceName);
        type.Field("m_playTimes", &AcPlayEffectVoice::m_playTimes);
        type.Field("m_IsPlay", &AcPlayEffectVoice::m_IsPlay);
        type.Field("m_DelayTime", &AcPlayEffectVoice::m_DelayTime);
    }

private:
    // Chooses one of three calls. A count below 2, zero and negative ones included, takes the
    // plain call; any higher count is played twice, so 5 gives 2 and not 5.
    Status OnTick() override {
        if (!*m_IsPlay) {
            // Stops by name alone; the unit's audio source, the count and the delay play no part.
            AudioMusicManager::StopEffectByID(*m_voiceName);
        } else if (*m_playTimes < 2) {
            AudioMusicManager::PlayEffectByID(*m_voiceName, Unit().m_Audio, *m_DelayTime);
        } else {
            AudioMusicManager::PlayEffectByIDSpecityTimes(Unit().m_Audio, *m_voiceName, 2, *m_DelayTime);
        }
        return Status::Success;
    }

    Bound<std::string> m_voiceName;
    Bound<int> m_playTimes;
    Bound<bool> m_IsPlay;
    Bound<float> m_DelayTime;
};

// The simple form of AcPlayEffectVoice: its name and delay are fixed in the tree instead of bound,
// and it can neither stop nor repeat a sound.
class PlayAudio : public UnitTask {
public:
    static void Describe(TaskType<PlayAudio>& type) {
        type.Field("m_audioName", &PlayAudio::m_audioName);
        type.Field("m_delay", &PlayAudio::m_delay);
    }

private:
    Status OnTick() override {
        AudioMusicManager::PlayEffectByID(m_audioName, Unit().m_Audio, m_delay);
        return Status::Success;
    }

    std::string m_audioName;
    float m_delay = 0;
};

class PlayAnimByName : public UnitTask {
public:
    static void Describe(TaskType<PlayAnimByName>& type) { type.Field("m_AnimName", &PlayAnimByName::m_AnimName); }

private:
    // Switches without a blend, and succeeds without waiting for the animation to end.
    Status OnTick() override {
        Unit().m_animator->Play(m_AnimName);
        return Status::Success;
    }

    std::string m_AnimName;
};

class CrossFadeAnimByName : public UnitTask {
public:
    static void Describe(TaskType<CrossFadeAnimByName>& type) {
        type.Field("m_AnimName", &CrossFadeAnimByName::m_AnimName);
        type.Field("m_TransitionTime", &CrossFadeAnimByName::m_TransitionTime);
    }

private:
    // Blends over a share of the present state, not over seconds: 0.25 in a state that lasts 2
    // seconds gives a blend of half a second. The same setting therefore takes longer from a
    // longer state.
    Status OnTick() override {
        Unit().m_animator->CrossFadeByShare(m_AnimName, m_TransitionTime);
        return Status::Success;
    }

    std::string m_AnimName;
    float m_TransitionTime = 0;  ///< A share of the present state's length.
};

}  // namespace

// The strings are the names under which the tasks are registered, so renaming a class or function
// here must leave its string unchanged. Classes with fields go through RegisterTask, plain
// functions through RegisterStep.
void RegisterStageTasks() {
    using engine::RegisterTask;

    RegisterTask<AcCameraAct>("AcCameraAct");
    RegisterStep("IsCamMoveDone", IsCamMoveDone);
    RegisterTask<AcPlayCameraAction>("AcPlayCameraAction");
    RegisterTask<CamAcConfig>("CamAcConfig");
    RegisterTask<SendFovToCam>("SendFovToCam");
    RegisterTask<SetCamEnable>("SetCamEnable");
    RegisterTask<SetFightUi>("SetFightUi");
    RegisterTask<SetRoleVisible>("SetRoleVisible");
    RegisterStep("SetTargetWarn", SetTargetWarn);
    RegisterTask<SetZombieAttack>("SetZombieAttack");

    RegisterTask<PlayEffect>("PlayEffect");
    RegisterTask<ShowEffect>("ShowEffect");
    RegisterTask<HangPointEffect>("HangPointEffect");
    RegisterTask<AcPlayEffectVoice>("AcPlayEffectVoice");
    RegisterTask<PlayAudio>("PlayAudio");
    RegisterTask<PlayAnimByName>("PlayAnimByName");
    RegisterTask<CrossFadeAnimByName>("CrossFadeAnimByName");
}

}  // namespace game
