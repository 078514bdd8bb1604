/*
 * Binds the economy component classes to the names under which the engine knows them, all in one
 * function. Each name repeats the spelling of its class, but it is a plain string: renaming a
 * class leaves the string as it was, and the two have to be changed together.
 */
#include "game/economy/EconomyComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/economy/PresentModel.h"
#include "game/economy/QuickBuyBoards.h"
#include "game/economy/UIBuyEnergy.h"
#include "game/economy/live/cdKeyManager.h"
#include "game/economy/platform/AdManager.h"
#include "game/economy/platform/BuyCallBackManager.h"
#include "game/economy/platform/GetNetTime.h"
#include "game/economy/platform/Menu.h"
#include "game/economy/platform/Purchaser.h"
#include "game/economy/shop/BottomBoard.h"
#include "game/economy/shop/DragEvent.h"
#include "game/economy/shop/FreeNote.h"
#include "game/economy/shop/GoodModel.h"
#include "game/economy/shop/GoodScollManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/SuccessBuyBorad.h"

namespace game {

// A new component of this folder needs its header above and a line here; defining the class alone
// does not register it.
void RegisterEconomyComponents() {
    engine::Register<ShopManager>("ShopManager");
    engine::Register<BottomBoard>("BottomBoard");
    engine::Register<GoodScollManager>("GoodScollManager");
    engine::Register<FreeNote>("FreeNote");
    engine::Register<DragEvent>("DragEvent");
    engine::Register<GoodModel>("GoodModel");
    engine::Register<SuccessBuyBorad>("SuccessBuyBorad");

    engine::Register<PresentModel>("PresentModel");
    // FirstBuyDiamond is implemented beside PresentModel, in the same source file, and still needs
    // a registration of its own.
    engine::Register<FirstBuyDiamond>("FirstBuyDiamond");
    engine::Register<BulletClipBuyBoard>("BulletClipBuyBoard");
    engine::Register<BuyItemTips>("BuyItemTips");
    engine::Register<UIBuyEnergy>("UIBuyEnergy");
    engine::Register<cdKeyManager>("cdKeyManager");

    engine::Register<Purchaser>("Purchaser");
    engine::Register<BuyCallBackManager>("BuyCallBackManager");
    engine::Register<AdManager>("AdManager");
    engine::Register<AndroidInterface>("AndroidInterface");
    engine::Register<Menu>("Menu");
    engine::Register<GetNetTime>("GetNetTime");
}

}  // namespace game
