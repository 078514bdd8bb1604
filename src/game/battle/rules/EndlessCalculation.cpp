#include "game/battle/rules/EndlessCalculation.h"

#include <cmath>

#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/live/RankManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/VipManage.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHeadShotFactor = 1.5f;
constexpr int kPointsPerStreak = 20;

}  // namespace

void EndlessCalculation::OnCreate() {
    m_instance = this;
    // A run restates what it owes as it goes on, so anything an earlier run still owes is paid before this one begins.
    OwedRewards::Pay(OwedRewards::kEndless);
    Listen(EventName::ENEMYDEAD_SHOW2, &EndlessCalculation::EventEnemyDead);
    Listen(EventName::SETSCORE, &EndlessCalculation::SetScore);
}

void EndlessCalculation::OnDestroy() {
    RankManager::Instance().SetPlayerScore(FinalScore());
}

int EndlessCalculation::FinalScore() const {
    return static_cast<int>(m_totalScore * (1 + VipManage::GetInstance().GetScoreAdd()));
}

void EndlessCalculation::EventEnemyDead(EnemyModel* model, int head, int count) {
    auto points = static_cast<float>(enemy::Instance().getIntById(model->enemy_ID, "enemy_points"));
    if (head == 1) {
        ++m_headCount;
        points *= kHeadShotFactor;
    }
    m_comboMax = std::max(m_comboMax, count);

    // The HUD adds the kill to the total itself, so it must hear of it first.
    const float score = static_cast<float>(count * kPointsPerStreak) + points;
    EventBus::Send(EventName::SCORE_SHOW, model, head, score);
    m_totalScore += std::trunc(score);
}

}  // namespace game
