#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The board that sells energy for diamonds. It holds no pause.
class UIBuyEnergy : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIBuyEnergy>& type);

    /// `buyCount` is the purchases made today and `recoverTime` the minutes for one point.
    void SetInfo(const std::string& title, int addEnergy, int needDiamond, int buyCount, int recoverTime);
    /// Closes the board; too few diamonds open their offer.
    void Buy();
    void Cancel();

private:
    int m_needDiamond = 0;
};

}  // namespace game
