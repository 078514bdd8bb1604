#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game {

class EnemyModel;

/// Counts kills that follow each other closely, and passes each on as `ENEMYDEAD_SHOW2` with the length of its run.
class CommboStatus : public engine::Component {
private:
    void OnCreate() override;
    void OnFixedStep() override;

    void commboShow(EnemyModel* enemy, int head);
    void showCommboCount(int count);
    void showCommboProgress();
    void disableCommboCount();
    void ResetAni();
    void Paint(engine::Color color);

    float m_audioRandom = 0.5f;  ///< The chance of a voice line.
    bool m_isCommboTimeStart = false;
    float m_maxCommboTime = 15;
    float m_commboTime = 15;  ///< Seconds left for the next kill.
    int m_headCount = 0;
    int m_commboCount = 0;
    engine::Handle<engine::Text> m_commboText;
    engine::Handle<engine::Image> m_commboProgress;
    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::ParticleEmitter> ef_kill_guanxiao;
    engine::Handle<engine::Animator> m_animator;
    std::array<const char*, 3> m_commbos{"combo_1", "combo_3", "combo_4"};
};

}  // namespace game
