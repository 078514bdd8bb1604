#pragma once

#include <array>
#include <string_view>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

/// The four offers made before a story battle, from the table `item_shop`: three bundles of items and a random buff.
/// All are paid in diamonds. The tutorial can lock an offer, make one free, or choose the buff.
class ItemChooseManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<ItemChooseManager>& type);

    void RefreshPrice();
    void RefreshItemNum();

    /// Buys offer 1, 2 or 3.
    void addItemNum(int itemID);
    /// Replaces the buff bought before, if any.
    void buyBuff();
    /// Reveals the buff; the purchase's effect calls it.
    void showBuffInterface();
    /// Hands the buff to the next battle.
    void setPlayerBuffStatus();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void PlayEffect(int offer, std::string_view name) const;

    engine::SpriteRef m_coinImage;
    engine::SpriteRef m_diamondImage;

    /// One offer's parts. Its button is held apart, because the tutorial lifts it out while pointing at it.
    struct Offer {
        engine::Handle<engine::Node> card;
        engine::Handle<engine::Node> buy;
    };
    std::array<Offer, 4> m_offers;
    engine::Handle<engine::Node> m_battleBuff;
    int m_randBuffType = 0;  ///< A row of `item_use`; 0 until a buff is bought.
    float m_randBuffValue = 0;
};

}  // namespace game
