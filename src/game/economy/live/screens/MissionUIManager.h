#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/live/MissionDataManager.h"

namespace game {

/// One row of the mission screen.
class MissionModel : public engine::Component {
public:
    static void Describe(engine::ComponentType<MissionModel>& type);

    void RefreshSingleMission(const STR_MissionContent& content);

private:
    void ClickGetAward();

    STR_MissionContent m_content;
};

/// The mission screen: a tab of daily missions, a tab of main-line ones, and the pop-up of a claimed reward.
class MissionUIManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<MissionUIManager>& type);

    /// The rows and the tabs' red points.
    void RefreshAll();

private:
    struct Tab {
        EN_MissionType type;
        std::vector<engine::Handle<MissionModel>> rows;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void CreateRows(Tab& tab);
    /// `index` is an `EN_MissionType`.
    void ClickButton(int index);
    void DisPlayMissionByType(EN_MissionType type);
    void GrowRows(const Tab& tab) const;
    void ReceiveAward(const STR_MissionContent& content);
    void HideAwardPop();

    engine::Handle<engine::Node> m_rowPattern;
    float duration = 0.33f;  ///< Each row takes half of this longer to grow than the one above.

    std::array<Tab, 2> m_tabs{{{EN_MissionType::e_daily, {}}, {EN_MissionType::e_mainLine, {}}}};
    EN_MissionType m_currentType = EN_MissionType::e_daily;
};

}  // namespace game
