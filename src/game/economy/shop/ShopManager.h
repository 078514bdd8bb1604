#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/economy/BuyManager.h"

namespace game {

/// The root of the shop screen.
class ShopManager : public engine::Component {
public:
    static constexpr int kTabs = 4;

    /// One cell: a row of the table `shop`.
    struct GoodInfor {
        static GoodInfor Read(int id);

        int goodId = 0;
        GameDefine::EN_GoodType goodType{};
        std::string goodName;
        std::string goodDescribe;
        std::string goodIcon;
        int goodDiscount = 0;
        bool goodHaveNum = false;  ///< Whether the pack is owned; known once the cell is filled.
        int goodLv = 1;
        int starLv = 1;
        EN_KindType kindsId{};  ///< -1: the cell sells nothing.
        std::string typeName;
    };

    void backFromShop();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
