#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class AddBulletButtonPress;
class CrossHairSight;

/// The rocket button "item_1" or the grenade button "item_2". A tap asks the role to take the item up; a second tap,
/// or two seconds, lets it fly. The button changes state only when the role confirms.
///
/// Bind the button's click to `TouchItem`, with 1 for the rocket and 2 for the grenade.
class ThrowGrenades : public engine::Component {
public:
    static constexpr int kRocket = 1;
    static constexpr int kGrenade = 2;

    static void Describe(engine::ComponentType<ThrowGrenades>& type);

    void TouchItem(int type);
    void SetButtonStatus(bool show);
    bool GetIsCatchGrenades() const { return m_isCatchGrenades; }

    engine::Handle<CrossHairSight> m_crossHairSight;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    bool IsRocketButton() const;
    int ItemId() const;
    void FindControls();
    void RequestRelease(int type) const;
    void TakeItem();
    void StepHold();
    void PlaceWarning();
    void throwGrenades();
    void GiveUp();
    void EndHold();
    void CancelWaring();
    void minItemNum();
    void updateItemNum();
    void ShowCount();

    int m_itemNum = 0;  ///< The count shown.
    bool m_isShowButton = true;
    bool m_isCatchGrenades = false;  ///< The item is in the role's hand.
    bool m_isCoolingTime = false;
    float m_coolingUpdateTime = 0;
    float m_throwUpdateTime = 0;

    engine::Handle<ThrowGrenades> m_throwGrenades1;
    engine::Handle<ThrowGrenades> m_throwGrenades2;
    engine::Handle<AddBulletButtonPress> m_addBulletScript;
    engine::Handle<engine::Image> m_coolingProgress;
    engine::Handle<engine::Image> m_throwProgress;
    engine::Handle<engine::Node> m_crossHair;
    engine::Handle<engine::Node> m_fireCrossHair;
    engine::Handle<engine::Node> m_warningEffect;  ///< The target mark on the ground.
    engine::Handle<engine::Node> m_line;           ///< The grenade's arc.
};

}  // namespace game
