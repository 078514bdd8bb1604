#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

/// The state of an online-time reward, as `SaveManager::OnlineStates` holds it.
enum class EN_ACTIVITYSTATE : int { UnBegin = 0, Begin = 1, CanGet = 2, GetOver = 3 };

/// One step of the online-time rewards.
class ActivityItem : public engine::Component {
public:
    static void Describe(engine::ComponentType<ActivityItem>& type);

    /// `award_id` is a row of `reward`.
    void CreateAward(int award_id);
    /// Shows the state of step `id`, counted from 0.
    void UpdateUI(int state, int id);
    /// Shows the seconds left, while the step is being counted.
    void UpdateTime(float time);

private:
    void GetAward();

    EN_ACTIVITYSTATE m_state = EN_ACTIVITYSTATE::UnBegin;
    int m_id = 0;
    std::vector<GameDefine::ObjectInfo> m_awards;
};

/// The panel of rewards for the time played today. The profile counts the time; this shows and pays the steps.
class OnlineUI : public engine::Component {
public:
    static void Describe(engine::ComponentType<OnlineUI>& type);

private:
    static constexpr float m_intervalTime = 0.99f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void RefreshRows();
    void CloseUI();

    std::vector<engine::Handle<ActivityItem>> m_itemArray;
    float m_beginTime = 0;  ///< Seconds since the rows were refreshed.
};

}  // namespace game
