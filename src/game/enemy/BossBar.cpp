/*
 * Passes a boss's name, HP and warnings on to the HUD, looking the HUD up at each call instead of
 * keeping a pointer to it.
 */
#include "game/enemy/BossBar.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/enemies/BossUIMgr.h"

namespace game::BossBar {
namespace {

// Null without a HUD, which is what turns the calls below into no-ops.
BossUIMgr* Panel() {
    BattleUIManager* hud = BattleUIManager::Instance();
    return hud ? hud->BossUIMgr() : nullptr;
}

}  // namespace

void Fill(const EnemyModel& boss) {
    if (BossUIMgr* panel = Panel()) panel->KingBlood()->Init(boss.enemy_HP, boss.enemy_name);
}

void Show(bool show) {
    if (BossUIMgr* panel = Panel()) panel->GetNode()->SetActive(show);
}

void ShowBanner(float seconds) {
    const BattleUIManager* hud = BattleUIManager::Instance();
    if (!hud) return;
    engine::Node* screen = hud->GetNode()->Parent();
    // One banner is made under the HUD's parent and used again for later warnings.
    engine::Node* banner = screen->Find("BossWarn");
    if (!banner) banner = engine::Instantiate("battleui/BossWarn", screen);
    if (!banner) return;

    // The search above goes by this name, so a new banner must carry it.
    banner->SetName("BossWarn");
    banner->SetActive(true);
    engine::Scheduler::After(banner, "HideBossWarn", seconds, [banner] { banner->SetActive(false); });
}

void ShowAxeHit() {
    if (BossUIMgr* panel = Panel()) panel->SetAxeEff();
}

}  // namespace game::BossBar
