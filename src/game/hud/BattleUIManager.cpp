/*
 * Builds and runs the battle's HUD. OnCreate finds the child controls, adds the panels for the
 * mode and registers the endless mode's listeners; after that, events and calls from outside drive
 * it. The ammunition calls read counts from the two buttons and write them to the weapon switcher.
 * m_maskHolds records who blocks touch, and the mask node merely follows it. Handles such as
 * m_scoreT are set only in the endless mode, so the handlers that use them are registered only
 * there.
 */
#include "game/hud/BattleUIManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/EndlessCalculation.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/ChangeWeapon.h"
#include "game/hud/controls/Joystick.h"
#include "game/hud/controls/SpecialBulletButtonPress.h"
#include "game/hud/enemies/BossUIMgr.h"
#include "game/hud/status/ThreatEffects.h"
#include "game/player/camera/FPSCameraController.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLevelsPerCheckpoint = 10;
constexpr Color kKillScoreRed{1, 0, 0, 1};

bool IsEndless() {
    return GlobalData::CurModeType() == EN_MODETYPE::E_Infinite;
}

// The part is full for two seconds and fades over one. Its opacity is restored first because the
// last flash left it at 0.
void FlashBanner(Graphic& part) {
    part.SetOpacity(1);
    Tweens::Sequence(*part.GetNode()).ThenWait(2).Then(Tweens::Fade(part, 0, 1));
}

// A boss killed by a headshot is described as a boss kill, since that is tested first.
std::string DescribeKill(const EnemyModel& enemy, bool headShot, int points) {
    if (enemy.IsBoss()) return fmt::format("Kill BOSS Score +{0}", points);
    if (headShot) return fmt::format("Headshot Score +{0}", points);
    return fmt::format("Continuous Kill Score +{0}", points);
}

}  // namespace

void BattleUIManager::Describe(ComponentType<BattleUIManager>& type) {
    // A camera set through this field is kept; OnCreate searches the scene only when it is empty.
    type.Field("m_camCtl", &BattleUIManager::m_camCtl);
}

void BattleUIManager::OnCreate() {
    m_instance = this;
    m_SpecialBuletButton = GetNode()->GetInChildren<SpecialBulletButtonPress>();
    m_AddBulletButton = GetNode()->GetInChildren<AddBulletButtonPress>();
    m_changeWeapon = GetNode()->GetInChildren<game::ChangeWeapon>();

    m_sceneui = Scene::Find("joyStickControl");
    if (m_sceneui) {
        m_Joystick = m_sceneui->Get<Joystick>();
        if (!m_Joystick) Logger::LogError("Get Joystick fail");
    }
    // The camera may be created after the HUD, and so not yet count as running.
    if (!m_camCtl) m_camCtl = Scene::FindComponent<FPSCameraController>();

    // These go in before the alert panels, and InitUI puts each new panel first among the
    // children, so ZombieAttack, added last, ends up ahead of the others.
    if (IsEndless()) AddEndlessPanels();
    AddAlertPanels();
    if (IsEndless()) {
        GetNode()->Require<Rect>("DropBg")->SetAnchoredPosition({0, -26});
        Listen(EventName::SCORE_SHOW, &BattleUIManager::ShowScore);
        Listen(EventName::NEWLEVEL, &BattleUIManager::ShowNewLevel);
    }

    m_EventMask = GetNode()->Parent()->Require("eventPanel/eventImage");
    // No rank holds the mask yet, so this switches it off, whatever state the scene gave it.
    HideEventMask(true, HideMaskType::E_commom);
}

// ---- Services

// A raise that a higher rank outranks is kept rather than refused, and waits under it: each holder lowers its own rank
// as its reason ends (the turn to the battle as soon as it has turned), and what the lower ranks still hold the mask
// for, such as the run to a new level's first cover, must then go on being masked (docs/decisions.md).
void BattleUIManager::HideEventMask(bool hide, HideMaskType level) {
    if (!hide) {
        m_maskHolds.insert(level);
    } else if (level == HideMaskType::E_Top) {
        m_maskHolds.clear();
    } else {
        m_maskHolds.erase(level);
    }
    // If E_Player and E_commom both hold the mask, lowering E_Player leaves it up for E_commom. A
    // rank raised twice still needs a single lowering, and lowering a rank that holds nothing
    // changes nothing.
    m_EventMask->SetActive(!m_maskHolds.empty());
}

void BattleUIManager::ShowBattleUI(bool show) {
    // Either part may be missing, and the other is still switched.
    if (m_sceneui) m_sceneui->SetActive(show);
    if (m_camCtl) m_camCtl->SetEnabled(show);
}

void BattleUIManager::SetTouchEnable(bool enabled) {
    if (m_Joystick) m_Joystick->SetTouchEnable(enabled);
}

// The manager is fetched on first use from the panel that AddAlertPanels names "BossUI", so it
// must not be asked for before that panel exists.
BossUIMgr* BattleUIManager::BossUIMgr() {
    if (!m_uiBossMgr) m_uiBossMgr = GetNode()->Require("BossUI")->GetOrAdd<game::BossUIMgr>();
    return m_uiBossMgr;
}

// ---- Ammunition

void BattleUIManager::GameOver() {
    CommonBulletClick();
    if (m_SpecialBuletButton) m_SpecialBuletButton->GameCount();
}

void BattleUIManager::CommonBulletClick() {
    if (m_SpecialBuletButton) m_SpecialBuletButton->SelectBullet(false);
    m_AddBulletButton->SelectBullet(true);
}

void BattleUIManager::SpecialBulletClick() {
    m_AddBulletButton->SelectBullet(false);
    m_changeWeapon->SetBulletNum(m_SpecialBuletButton->CurBulletnum(), m_SpecialBuletButton->MaxBulletnum());
}

// A HUD without the special button counts as having nothing special loaded.
bool BattleUIManager::IsSpecialLoaded() const {
    return m_SpecialBuletButton && m_SpecialBuletButton->GetIsLoadSpecialBullet();
}

void BattleUIManager::ChangeWeapon() {
    m_changeWeapon->SetImageProgress(0);
    if (IsSpecialLoaded()) {
        m_changeWeapon->SetBulletNum(m_SpecialBuletButton->CurBulletnum(), m_SpecialBuletButton->MaxBulletnum());
    } else {
        // The special button supplies its own maximum, but for normal ammunition the button gives
        // only what is left and the total comes from the current weapon.
        m_changeWeapon->SetBulletNum(m_AddBulletButton->getCurrentBullet(),
                                     m_changeWeapon->CurrentWeapon().m_TotalBullet);
    }
}

void BattleUIManager::Fire() {
    if (IsSpecialLoaded()) {
        m_changeWeapon->Fire(m_SpecialBuletButton->CurBulletnum());
    } else if (m_AddBulletButton) {
        m_changeWeapon->Fire(m_AddBulletButton->getCurrentBullet());
    }
}

void BattleUIManager::SweaponWeapon(int takeType) {
    m_SpecialBuletButton->SweapBullet(takeType);
}

// ---- Run-time panels

Rect* BattleUIManager::InitUI(std::string_view path) {
    Node* panel = Instantiate(path, GetNode());
    // Throwing here lets the callers use the result unchecked.
    if (!panel) throw Error(fmt::format("the HUD needs \"{}\"", path));
    panel->SetLocalScale(kOne);
    panel->SetAsFirstSibling();
    return panel->Require<Rect>();
}

Node* BattleUIManager::AddPanel(std::string_view path, Vec2 position) {
    Rect* rect = InitUI(path);
    rect->SetAnchoredPosition(position);
    return rect->GetNode();
}

void BattleUIManager::AddAlertPanels() {
    AddPanel("battleui/hitHead", {0, -200});
    AddPanel("battleui/hitDead", {0, -200});
    AddPanel("battleui/waring", {0, 208});

    Node* boss = AddPanel("battleui/BossUI", {0, 0});
    // BossUIMgr() looks the panel up by this name.
    boss->SetName("BossUI");
    boss->SetActive(false);

    Node* claws = AddPanel("battleui/ZombieAttack", {0, 0});
    claws->SetName("ZombieAttack");
    claws->Add<ZombiAttackEffect>();
}

// ---- The endless mode

void BattleUIManager::AddEndlessPanels() {
    const int score = GetInitCount();
    m_scoreT = AddPanel("battleui/endlessui/ScoreDes", {317, -88})->Require<Text>("Score");
    m_scoreT->SetText(ToText(score));
    EventBus::Send(EventName::SETSCORE, score);

    Node* banner = AddPanel("battleui/endlessui/nextLevelBegin", {0, 100});
    m_nextLevelT = banner->Require<Text>("nextLevelT");
    m_nextLevelBg = banner->Require<Image>("nextLevelBg");
    // The banner is hidden until ShowNewLevel switches it on; from then on it is only faded, not
    // switched off.
    banner->SetActive(false);

    m_waveDesT = AddPanel("battleui/endlessui/waveDes", {0, -76})->Require<Text>("waveT");
    m_waveDesT->SetText("1");
}

int BattleUIManager::GetInitCount() {
    const CSVReader& table = endless_point::Instance();
    // Integer division rounds down to a checkpoint: 37 gives 30, and 7 gives 0.
    const int reached = std::max(0, GlobalData::InfiniteLevelCount / kLevelsPerCheckpoint * kLevelsPerCheckpoint);
    // A run past the table's end starts from its last row, which must therefore be the highest
    // level: if that is 100, 130 becomes 100.
    const int checkpoint = std::min(reached, table.getInt(table.num() - 1, "endless_level"));
    return std::max(0, table.getIntById(checkpoint, "level_point"));
}

void BattleUIManager::ShowNewLevel() {
    // The mask stays up after this method returns, until a call lowers E_commom or E_Top.
    HideEventMask(false, HideMaskType::E_commom);
    const std::string level = EnemyBornManager::Instance()->GetLevelId();
    m_nextLevelT->GetNode()->Parent()->SetActive(true);
    FlashBanner(*m_nextLevelBg);
    FlashBanner(*m_nextLevelT);
    Tweens::Reveal(*m_nextLevelT, level, 1);
    m_waveDesT->SetText(level);
}

void BattleUIManager::ShowScore(EnemyModel* model, int head, float score) {
    // The fraction is cut off, so 99.9 counts as 99.
    const int points = static_cast<int>(score);
    // The keeper adds this kill to its total afterwards.
    m_scoreT->SetText(ToText(points + EndlessCalculation::Instance()->TotalScore()));

    Node* popUp = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMY_SCORE);
    // Without a pop-up the total above has still been updated.
    if (!popUp) return;
    popUp->SetParent(GetNode(), Keep::LocalPose);
    popUp->SetLocalPose(kZero, kNoRotation);
    popUp->SetLocalScale(kOne);
    popUp->Require<Rect>()->SetAnchoredPosition({0, 200});

    // Kills come faster than a pop-up fades, and each rises from the same place: an earlier one still showing would
    // lie half under this one as a faint copy, so its words go at once (docs/decisions.md).
    for (Node* earlier : GetNode()->Children()) {
        // The HUD's panels are children too, so pop-ups are recognised by their name.
        if (earlier == popUp || !earlier->IsActiveSelf() || earlier->Name() != popUp->Name()) continue;
        Text& words = *earlier->Require<Text>("Score");
        // The fade must be stopped first, or it would go on setting the opacity and bring the
        // words back.
        Tweens::Kill(*words.GetNode());
        words.SetOpacity(0);
    }
    Text& text = *popUp->Require<Text>("Score");
    text.SetText(DescribeKill(*model, head == 1, points));
    text.SetColor(kKillScoreRed);
    Tweens::MoveAnchored(*popUp, {0, 230}, 2);
    Tweens::Sequence(*text.GetNode()).Then(Tweens::Fade(text, 1, 1)).Then(Tweens::Fade(text, 0, 1));
    // The rise and the two fades each take two seconds in all, so the pop-up has been invisible
    // for one when it goes back to the pool.
    Scheduler::After(this, "Disapear", 3, [popUp = Handle(popUp)] { Disapear(popUp); });
}

void BattleUIManager::Disapear(Node* popUp) {
    ResoucesLoading::Instance().Remove(popUp);
}

}  // namespace game
