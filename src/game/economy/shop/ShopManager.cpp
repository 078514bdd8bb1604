/*
 * Reads the rows of the shop table into cell data, and leaves the shop through the main menu when
 * its own node is told to go back.
 */
#include "game/economy/shop/ShopManager.h"

#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {

// Fills only what the table holds: goodHaveNum, goodLv and starLv keep their defaults.
ShopManager::GoodInfor ShopManager::GoodInfor::Read(int id) {
    const CSVReader& table = shop::Instance();
    GoodInfor info;
    info.goodId = id;
    info.goodType = static_cast<GameDefine::EN_GoodType>(table.getIntById(id, "type"));
    info.goodName = table.getById(id, "name");
    info.goodDescribe = table.getById(id, "describe");
    info.goodIcon = table.getById(id, "pic");
    info.goodDiscount = table.getIntById(id, "discount_nub");
    info.kindsId = static_cast<EN_KindType>(table.getIntById(id, "goods_ID"));
    info.typeName = table.getById(id, "wpn_type_describe");
    return info;
}

void ShopManager::OnEnable() {
    // Heard on this node alone, so the sender must address it; OnDisable has to name the same
    // node.
    ListenOn(GetNode(), EventName::MAINMENUBACK, &ShopManager::backFromShop);
}

void ShopManager::OnDisable() {
    UnlistenOn(GetNode(), EventName::MAINMENUBACK);
}

void ShopManager::backFromShop() {
    MainFunc::back();
}

}  // namespace game
