#pragma once

// What the screen shows of the enemies' attacks.

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class EnemyModel;

/// Claw marks on the side from which a zombie strikes, with its cry.
class ZombiAttackEffect : public engine::Component {
private:
    void OnCreate() override;
    void ShowEffect(EnemyModel* enemy, int hand);
    void ShowImage(engine::Image& image) const;

    float m_hitHideMaxTime = 2;
    engine::Handle<engine::Image> m_image_left;
    engine::Handle<engine::Image> m_image_right;
    engine::Handle<engine::Image> m_image_leftBig;
    engine::Handle<engine::Image> m_image_rightBig;
};

/// The sign that a grenade or a rocket is on its way.
class WaringEffect : public engine::Component {
public:
    static void Describe(engine::ComponentType<WaringEffect>& type);

private:
    void OnCreate() override;
    void showGrenadeWarningEffect();
    void showRPGWarningEffect() { Show(rpgWarningImage); }
    static void delayShowGrenadeWarning();
    void Show(const engine::SpriteRef& sign);

    float m_hitHideMaxTime = 5;
    engine::SpriteRef grenadeWarningImage;
    engine::SpriteRef rpgWarningImage;
};

}  // namespace game
