#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

/// The hero's level and experience on the victory board. It pays experience one level at a time, as the bar fills.
class ExperienceBar {
public:
    /// Shows the hero as they stand.
    void Show(engine::Node& board);
    /// Pays the experience that `debt` owes, up to `experience`. `onLevelUp` is called once, when the bar begins the
    /// last of the levels gained.
    void Begin(std::string_view debt, float experience, std::function<void()> onLevelUp);
    void Step(float seconds);
    /// Pays at once whatever the bar has not reached yet.
    void Finish();

    /// Whether the hero is, or by the bar's end will be, of a higher level than when shown.
    bool GainsLevel() const { return m_gainsLevel; }

private:
    void Progress();
    void ShowLevel() const;
    void ShowFill(float fill) const;

    engine::Handle<engine::Node> m_board;
    std::string m_debt;
    std::function<void()> m_onLevelUp;
    bool m_isStartLv = false;  ///< The bar is moving.
    bool m_fillsBar = false;   ///< This move ends in a new level.
    bool m_gainsLevel = false;
    float m_lvPercentTime = 0;  ///< Seconds into this move.
    float m_curExpPercent = 0;
    float m_wiiExpPercent = 0;
    float m_extraExp = 0;  ///< Not paid yet.
    int m_playerLevel = 0;
};

}  // namespace game
