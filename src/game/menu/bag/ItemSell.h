#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The window that sells some of the bag's selected stack. It closes after a sale.
class ItemSell : public engine::Component {
public:
    /// The arguments of `changeSellNum`.
    static constexpr int kAll = 0, kOneMore = 1, kOneLess = 2;

    static void Describe(engine::ComponentType<ItemSell>& type);

    void changeSellNum(int opType);
    void sell();
    void Close();

private:
    void OnEnable() override;
    void ShowCount() const;

    int m_itemId = 0;
    int m_sellNum = 1;
};

}  // namespace game
