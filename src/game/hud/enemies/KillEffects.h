#pragma once

#include <map>
#include <string>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class EnemyModel;

/// Stamps a badge on the screen for every kill, and counts the head shots for the statistics.
class HitHeadEffect : public engine::Component {
private:
    void OnCreate() override;
    /// Finds, once the HUD is whole, what the badge rests between.
    void OnFirstFrame() override;
    void showHitDeadEffect(EnemyModel* enemy, int head, int count);
    /// Rests clear of the weapon switcher and of the reload ring's caption, at any shape of window.
    void Settle();

    std::map<std::string, engine::SpriteRef> m_imgs;
    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::Image> m_imageBg;
    engine::Handle<engine::Node> m_switcher;
    engine::Handle<engine::Node> m_reloadCaption;
};

/// Sounds every kill.
class HitDeadEffect : public engine::Component {
private:
    void OnCreate() override;
    void PlayAudio();
};

}  // namespace game
