#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The board that sells energy for diamonds. A purchase refused because `EnergyMgr::IsStoreFull` closes it without
/// the diamond offer.
class UIBuyEnergy : public engine::Component {
public:
    /// `buyCount` is the purchases made today and `recoverTime` the minutes for one point.
    void SetInfo(const std::string& title, int addEnergy, int needDiamond, int buyCount, int recoverTime);
};

}  // namespace game
