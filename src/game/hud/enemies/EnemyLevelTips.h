#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The arrows at the screen's edges, which pulse while enemies are out of view on their side.
class EnemyLevelTips : public engine::Component {
public:
    static void Describe(engine::ComponentType<EnemyLevelTips>& type);

private:
    struct Arrow {
        engine::Handle<engine::Image> image;
        bool hasEnemy = false;
        bool hasBustEnemy = false;
        bool m_isShow = true;  ///< Fading in.
        float updateTime = 0;  ///< Seconds into the fade.
    };

    void OnFirstFrame() override;
    void OnLateFrame() override;

    void FindEnemies();
    void Pulse(Arrow& arrow) const;

    Arrow m_left;
    Arrow m_right;
    std::vector<engine::SpriteRef> tipSprites;  ///< The ordinary arrow, then the one for a fleeing enemy.
    float m_time = 0;                           ///< The game time of the next search.
};

}  // namespace game
