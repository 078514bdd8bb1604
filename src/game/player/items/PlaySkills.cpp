/*
 * Runs the airstrike button in two steps. A click refreshes the count and only asks for the
 * strike, or opens the purchase pop-up at zero; the spending and the bombs wait for `SKILL_ACT` to
 * come back. The item store holds the real number, and `m_curNum` is a copy for the label and the
 * click test. `OnFirstFrame` must have fetched the player data before a strike can be released.
 */
#include "game/player/items/PlaySkills.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;

namespace {

constexpr int kItemId = GameDefine::IntAVATARBOMB_ID;
constexpr float kSecondsPerBomb = 0.267f;
constexpr float kDropHeight = 10;

/// Metres to the role's right and ahead of it.
const Vec2 kPattern[] = {{-4, 6}, {-4, 2}, {0, 6}, {0, 2}, {4, 6}, {4, 2}};

int StoredStrikes() {
    return ItemManager::instance().getItemNumById(kItemId);
}

// One object serves the whole strike: each of the six bombs is sent the same shared pointer.
std::shared_ptr<ItemUseData> MakeStrike(const HeroData& hero) {
    const CSVReader& table = item_use::Instance();
    auto strike = std::make_shared<ItemUseData>();
    strike->Item_type = static_cast<int>(GameDefine::EN_ITEM_TYPE::E_AVATARBOMB);
    strike->Item_range = table.getIntById(kItemId, "item_range");
    strike->Item_damage_lower = table.getIntById(kItemId, "item_damage_lower");
    strike->Item_damage_upper = table.getIntById(kItemId, "item_damage_upper");
    strike->AddFactor += hero.hero_total_item_power;
    return strike;
}

}  // namespace

void PlaySkills::Describe(ComponentType<PlaySkills>& type) {
    type.Operation("PlaySkillClick", &PlaySkills::PlaySkillClick);
}

void PlaySkills::OnCreate() {
    Listen(EventName::PLAYSKILLUPDATE, &PlaySkills::updateUIData);
    Listen(EventName::SHOW_BIG_SKILL, [this] { SetButtonVisiable(true); });
    Listen(EventName::BUYITEMS, &PlaySkills::BuyItemsSucess);
    Listen(EventName::SKILL_ACT, &PlaySkills::SkillRelease);
}

void PlaySkills::OnFirstFrame() {
    m_packSize = item_use::Instance().getIntById(kItemId, "item_nub");
    m_playerdata = EventBus::Ask(EventName::GETPLAYERDATA);
    updateUIData();
    SetButtonVisiable(!LevelLockManager::Instance().GetInterfaceIsLock(LevelLockManager::btnId_BigSkill));
}

void PlaySkills::SetButtonVisiable(bool visible) {
    GetNode()->SetActive(visible);
}

void PlaySkills::PlaySkillClick() {
    updateUIData();
    if (m_curNum > 0) {
        EventBus::Send(EventName::RELEASSKILL);
    } else {
        PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_BuyAvatarBombBoard, true);
    }
}

void PlaySkills::SkillRelease() {
    // No strike without a stored one to spend (see docs/decisions.md).
    if (StoredStrikes() <= 0) return;
    // One strike is spent here, before the routine starts, so the six bombs cost a single item.
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem, kItemId, -1});
    updateUIData();
    StartRoutine(DropBombs());
}

Routine PlaySkills::DropBombs() {
    const auto strike = MakeStrike(*m_playerdata->HeroData1());
    // The strike falls where it was called, even if the role moves on before its last bomb.
    const Vec2 first = kPattern[0];
    // Worked out once, before the first wait: {-4, 6} puts the first bomb 4 m to the role's left
    // and 6 m ahead.
    const Vec3 base = [&] {
        const Node& caller = *m_playerdata->GetNode();
        return caller.Position() + caller.Right() * first.x + caller.Forward() * first.y;
    }();
    // Later places are offsets from the first bomb along the role's present axes, so a turn during
    // the strike turns the rest of the pattern. The third place, {0, 6}, gives (4, 0): 4 m to the
    // right of the first.
    for (const Vec2& place : kPattern) {
        const Node& role = *m_playerdata->GetNode();
        const Vec3 target = base + role.Right() * (place.x - first.x) + role.Forward() * (place.y - first.y);
        Node* bomb = ResoucesLoading::Instance().Instantiate(ResoucesLoading::AVATAR_BOMB, target + kUp * kDropHeight);
        EventBus::SendTo(bomb, EventName::CREATE_AVATARBOMB, DamageType::PlayerExplosion, strike, target);
        co_await Seconds{kSecondsPerBomb};
    }
}

// Adds the pack to the shown count without reading the store; the next `updateUIData` replaces the
// sum with the stored number.
void PlaySkills::BuyItemsSucess() {
    m_curNum += m_packSize;
    ShowCount();
}

void PlaySkills::updateUIData() {
    m_curNum = StoredStrikes();
    ShowCount();
}

void PlaySkills::ShowCount() {
    GetNode()->Require<Text>("BombNumText")->SetText(std::to_string(m_curNum));
}

}  // namespace game
