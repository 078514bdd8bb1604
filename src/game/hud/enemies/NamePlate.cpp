/*
 * Keeps a plate over an enemy's head, turned to the camera, with its name, level, health and role
 * icon. Create binds the plate to an enemy and resets it, after which events bring aim and health
 * while the late frame places the plate and, at intervals, decides what is shown. In most modes
 * the plate switches between a full and a closed form. In the dark-kill mode it stays hidden until
 * a scan through the sniper rifle has told whether the enemy is the target.
 */
#include "game/hud/enemies/NamePlate.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/enemies/WorldLabels.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kUpdateInterval = 0.1f;
/// At this share of its health an enemy's plate stays open.
constexpr float kNearlyDead = 0.15f;
constexpr int kSniperRifle = 2;
constexpr int kTypesWithIcon[] = {EnemyModel::CURE, EnemyModel::SNIPE, EnemyModel::GRENADE, EnemyModel::RPG};

float HeightOverHead(int type) {
    const bool tall = type == EnemyModel::KINGSHIELD || type == EnemyModel::COWBOY || type == EnemyModel::ZOMBIE_SHEILD;
    return tall ? 1.2f : 0.55f;
}

}  // namespace

void NamePlate::OnCreate() {
    m_namePlate = GetNode()->Require("namePlate");
    m_eiconbg = GetNode()->Require("EiconbgCav");
    m_bloodImg = m_namePlate->Require<Image>("Panel/blood");
    eiconNotTarget = m_namePlate->Require("EiconbgPanel/eiconNotTarget");
    eiconTarget = m_namePlate->Require("EiconbgPanel/eiconTarget");
    ListenOn(GetNode(), EventName::ENEMY_NAME_CREATE, &NamePlate::Create);
    WorldLabels::AddPlate(*GetNode());
}

void NamePlate::Create(EnemyModel* model) {
    // Follow and the mode come first, since IsDarkKill and ShowRoleIcon below read them.
    Follow(*model);
    m_CurMode = GameModeManager::GameMode();
    m_enemyState = EnemyState::T_None;
    // A pooled plate forgets the scan of its last enemy (docs/decisions.md).
    m_IsScanDone = false;
    m_lastAimed = 0;
    Scheduler::Cancel(this, "ScanDone");

    // Both forms stay hidden until a later update, or a finished scan, picks what to show.
    Show(false, false);
    eiconTarget->SetActive(false);
    eiconNotTarget->SetActive(false);
    ShowRoleIcon(*m_namePlate, IsDarkKill());
    ShowRoleIcon(*m_eiconbg, false);
    m_bloodImg->SetFillAmount(1);
    m_namePlate->Require<Text>("Panel/name")->SetText(model->enemy_name);
    m_namePlate->Require<Text>("Panel/level")->SetText("Level " + model->enemy_LV);
    // In the story a boss has the boss bar instead.
    GetNode()->SetActive(!model->IsBoss() || GlobalData::CurModeType() != EN_MODETYPE::E_Adventure);
}

void NamePlate::Follow(EnemyModel& model) {
    m_head = model.m_hitPoint ? model.m_hitPoint->GetNode() : model.GetNode();
    // The head is looked up each time, but an enemy already followed is not subscribed to again,
    // or its events would be handled twice.
    if (m_enemyModel == &model) return;
    m_enemyModel = &model;
    ListenOn(model.GetNode(), EventName::SIGHTENEMY, &NamePlate::Aimed);
    ListenOn(model.GetNode(), EventName::CHANGEENEMYHP, &NamePlate::ChangeHP);
}

void NamePlate::ShowRoleIcon(Node& plate, bool keepPanel) const {
    Node& panel = *plate.Require("EiconbgPanel");
    bool hasIcon = false;
    for (const int type : kTypesWithIcon) {
        const bool matches = type == m_enemyModel->enemy_type;
        // The icon nodes are named after the numeric enemy type, so a new entry in kTypesWithIcon
        // needs a matching node in both panels.
        panel.Require(fmt::format("eicon{}", type))->SetActive(matches);
        hasIcon |= matches;
    }
    // The dark-kill mode keeps the panel without a role icon because the target marks are children
    // of it and would be hidden too.
    panel.SetActive(hasIcon || keepPanel);
}

void NamePlate::OnLateFrame() {
    if (!m_enemyModel || !m_enemyModel->Loaded()) return Show(false, false);
    // Every frame, or the plate would swing round with its enemy.
    Place();
    // Only the choice of what to show waits for the interval.
    if (Time::Now() <= m_time) return;
    m_time = Time::Now() + kUpdateInterval;

    if (m_enemyModel->Enemy_CurrentHp() <= 0) {
        Show(false, false);
    } else if (IsDarkKill()) {
        UpdateDarkKill();
    } else {
        UpdateNormal();
    }
}

void NamePlate::Place() {
    GetNode()->SetPosition(m_head->Position() + kUp * HeightOverHead(m_enemyModel->enemy_type));
    if (const Camera* camera = Camera::Main()) {
        GetNode()->LookAt(camera->GetNode()->Position());
        GetNode()->Rotate(Euler(m_Rotate));
    }
}

void NamePlate::Show(bool full, bool closed) {
    m_namePlate->SetActive(full);
    m_eiconbg->SetActive(closed);
}

void NamePlate::UpdateNormal() {
    // Any aim opens the plate, and so does low health: 20 of 200 is 0.1, below the 0.15 limit.
    const bool open = m_lastAimed != 0 || m_enemyModel->Enemy_CurrentHp() / m_enemyModel->enemy_HP <= kNearlyDead;
    Show(open, !open);
}

void NamePlate::ChangeHP(float hp) {
    // Health arrives by event, so the bar moves at once and does not wait for the next update.
    m_bloodImg->SetFillAmount(hp / m_enemyModel->enemy_HP);
    // Health can also change while the enemy is not loaded, and that must not count as a death.
    if (hp <= 0 && IsDarkKill() && m_enemyModel->Loaded()) EndScan();
}

void NamePlate::Aimed(int aimed) {
    if (IsDarkKill() && !CanScan()) {
        m_lastAimed = 0;
        return;
    }
    m_lastAimed = aimed;
    // The scan runs only on the value 1, while UpdateNormal takes any non-zero value as aimed.
    if (IsDarkKill()) Scan(aimed == 1);
}

// ---- The dark-kill scan

bool NamePlate::IsDarkKill() const {
    return m_CurMode == GameModeManager::DARK_KILL;
}

bool NamePlate::CanScan() const {
    // Asked anew on each call, so a change of weapon or of m_IsFirst takes effect at the next
    // check.
    const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
    return role && role->WeaponData()->wpn_type == kSniperRifle && role->m_IsFirst;
}

bool NamePlate::IsTarget() const {
    return m_enemyModel->enemy_type == EnemyModel::ESCAPEENMEY;
}

// Found on first use and then kept. Something must answer SCANENEMYTYPE with a node that carries a
// ScanEnemyUI before a dark-kill plate needs it.
ScanEnemyUI& NamePlate::ScanPanel() {
    if (!m_ScanUI) {
        if (const Node* panel = EventBus::Ask(EventName::SCANENEMYTYPE)) m_ScanUI = panel->Get<ScanEnemyUI>();
    }
    return *m_ScanUI;
}

// Looking away before the end drops the state to none, so the next aim begins a full countdown.
// Repeated aim events during a scan leave its timer running. Once the scan is done the state
// stays, and aiming again shows the result at once.
void NamePlate::Scan(bool aimed) {
    if (!m_IsScanDone && !aimed) {
        m_enemyState = EnemyState::T_None;
        Scheduler::Cancel("ScanDone");
    } else if (!m_IsScanDone && m_enemyState != EnemyState::T_Scaning) {
        m_enemyState = EnemyState::T_Scaning;
        Scheduler::After(this, "ScanDone", ScanEnemyUI::kScanSeconds, [this] { ScanDone(); });
    }
    ScanPanel().ShowScanUI(aimed ? m_enemyState : EnemyState::T_None);
}

void NamePlate::ScanDone() {
    m_IsScanDone = true;
    m_enemyState = IsTarget() ? EnemyState::T_Target : EnemyState::T_NotTarget;
    ShowScanBytype(m_enemyState);
}

void NamePlate::EndScan() {
    m_enemyState = EnemyState::T_Dead;
    // Marked as done so that further aiming cannot start a scan on the dead enemy; the pending
    // timer is cancelled because ScanDone would overwrite T_Dead.
    m_IsScanDone = true;
    Scheduler::Cancel(this, "ScanDone");
    ScanPanel().ShowScanUI(EnemyState::T_None);
    if (IsTarget()) ScanPanel().ShowWarning(false);
}

void NamePlate::ShowScanBytype(EnemyState state) {
    const bool identified = state == EnemyState::T_Target || state == EnemyState::T_NotTarget;
    // Here both forms go on or off together, unlike in UpdateNormal, where exactly one is shown.
    Show(identified, identified);
    eiconTarget->SetActive(state == EnemyState::T_Target);
    eiconNotTarget->SetActive(state == EnemyState::T_NotTarget);
}

void NamePlate::UpdateDarkKill() {
    ScanEnemyUI& panel = ScanPanel();
    if (!m_IsScanDone) {
        ShowScanBytype(m_lastAimed ? EnemyState::T_Scaning : EnemyState::T_None);
    } else if (!CanScan()) {
        panel.ShowScanUI(EnemyState::T_None);
    }

    if (IsTarget() && PlayerDataManager::GetInstance().m_IsPlayerShoot) panel.ShowWarning(true);
    // The number of kills gives way while the player is able to scan.
    panel.ShowKillNum(!CanScan());
}

}  // namespace game
