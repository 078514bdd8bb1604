#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PresentModel.h"
#include "game/economy/PushManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "support/GameTest.h"

/// A new player at the title, where the profile is loaded and pop-ups can open. No offer appears by chance.
class EconomyTest : public GameTest {
protected:
    using Kind = game::EN_KindType;

    void Launch() {
        Game().UntilScene("TitleScene");
        Game().Wait(0.1f);
        game::PushManager::Instance().GetConfig(engine::Value::Object());
    }

    static game::BuyManager& Packs() { return game::BuyManager::GetInstance(); }
    static game::PlayerDataManager& Profile() { return game::PlayerDataManager::GetInstance(); }
    static void SetDiamonds(int count) { Profile().DiamondsChange(count - Profile().Diamonds()); }
    static void SetGold(int count) { Profile().MoneyChange(count - Profile().GoldMoney()); }
    static int Held(int item) { return game::ItemManager::instance().getItemNumById(item); }
    static int TimesBought(Kind kind) {
        return game::SaveManager::Instance().LoadSGoodById(static_cast<int>(kind)).m_count;
    }
    static bool IsShown(const char* path) { return engine::Scene::Find(path) != nullptr; }

    /// The pack of the open pop-up; `e_Null` when there is none.
    static Kind Offered() {
        const auto* popUp = engine::Scene::FindComponent<game::PresentModel>();
        return popUp ? popUp->Pack().kindId : Kind::e_Null;
    }
};
