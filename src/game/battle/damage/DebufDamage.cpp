/*
 * Turns a zombie's blast into repeated hits: `DEBUFF_CREATE` sets the clocks and a private record,
 * and the fixed steps run the clocks down and send that record as `DAMAGE` whenever the gap has
 * passed.
 */
#include "game/battle/damage/DebufDamage.h"

#include "engine/base/Time.h"
#include "game/core/EventName.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;

void DebufDamage::OnCreate() {
    ListenOn(GetNode(), EventName::DEBUFF_CREATE, &DebufDamage::CreateDebuff);
}

void DebufDamage::CreateDebuff(const std::shared_ptr<DamageInfo>& damage, const std::shared_ptr<ItemUseData>& item) {
    if (damage->m_type != DamageType::ZombieExplosion) return;
    const float burn = boss_skill::Instance().getFloatById(item->Item_ID, "param_3");
    m_itemData = item;
    m_itemData->Item_damage_lower = m_itemData->Item_damage_upper = burn;

    m_IsBurnning = true;
    // A second blast during a burn restarts the time instead of adding to it.
    m_totaltime = item->Shot_time;
    // At 0 the first hit falls on the next fixed step, not after a whole gap.
    m_checktime = 0;
    m_damage = std::make_shared<DamageInfo>(*damage);
    m_damage->m_damageF = burn;
}

void DebufDamage::DoContinuedHurtUpdate() {
    if (!m_IsBurnning) return;
    if (m_totaltime <= 0) {
        m_IsBurnning = false;
        OnDestroyByCustom();
        return;
    }

    m_totaltime -= Time::Delta();
    if (m_checktime > 0) {
        m_checktime -= Time::Delta();
    } else {
        m_checktime = m_itemData->Shot_gap;
        EventBus::SendTo(GetNode(), EventName::DAMAGE, m_damage);
    }
}

void DebufDamage::OnDestroyByCustom() {
    ResoucesLoading::Instance().Remove(GetNode());
}

}  // namespace game
