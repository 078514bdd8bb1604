#pragma once

#include <memory>

#include "game/battle/damage/DamageInfo.h"

namespace game {

class ItemUseData;

/// The burn that a zombie's explosion leaves. Only the role should carry it: a finished burn hands its node back to
/// the pool.
class DebufDamage : public engine::Component {
public:
    void CreateDebuff(const std::shared_ptr<DamageInfo>& damage, const std::shared_ptr<ItemUseData>& item);

private:
    void OnCreate() override;
    void OnFixedStep() override { DoContinuedHurtUpdate(); }
    void DoContinuedHurtUpdate();
    void OnDestroyByCustom();

    std::shared_ptr<ItemUseData> m_itemData;
    bool m_IsBurnning = false;
    float m_totaltime = 0;                 ///< Seconds of burning left.
    float m_checktime = 0;                 ///< Seconds to the next hit.
    std::shared_ptr<DamageInfo> m_damage;  ///< Its own copy; the blast's record goes on to others (docs/decisions.md).
};

}  // namespace game
