#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/shop/ShopManager.h"

namespace engine {
class Template;
}

namespace game {

class GoodModel;

struct UGoodData {
    int sortID = 0;
    ShopManager::GoodInfor data;
};

/// The shop's four strips of cells, one for each tab.
class GoodScollManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<GoodScollManager>& type);

    /// `scollId` counts from 1.
    void ShowCurrentScoll(int scollId);
    /// Moves owned packs to the end of their strip. The cells stay where they are, and are filled anew.
    void Refresh();
    /// In the next frame, turns the shown strip `index` (from 0) to the page that holds the pack.
    void Center(int index, EN_KindType kindID);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CenterGood(int index, EN_KindType kindID);
    engine::Node* Pager() const;

    const engine::Template* m_goodPrefab = nullptr;
    std::array<std::vector<engine::Handle<GoodModel>>, ShopManager::kTabs> m_goods;
    std::array<std::vector<UGoodData>, ShopManager::kTabs> m_infos;
};

}  // namespace game
