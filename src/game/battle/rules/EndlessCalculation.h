#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyModel;

/// The score of an endless run. It goes to the ranking at the latest when the battle's scene ends.
class EndlessCalculation : public engine::Component {
public:
    /// Null outside an endless battle.
    static EndlessCalculation* Instance() { return m_instance; }

    float TotalScore() const { return m_totalScore; }
    int HeadCount() const { return m_headCount; }
    int ComboMax() const { return m_comboMax; }
    /// The score as the ranking gets it: whole, and with the VIP bonus.
    int FinalScore() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void EventEnemyDead(EnemyModel* model, int head, int count);
    void SetScore(int score) { m_totalScore = static_cast<float>(score); }

    static inline engine::Handle<EndlessCalculation> m_instance;
    float m_totalScore = 0;
    int m_headCount = 0;
    int m_comboMax = 0;
};

}  // namespace game
