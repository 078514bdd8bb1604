#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
}

namespace game {

/// The medkit button "item_3", and its copy "item_4" that appears while health is low. Both count and cool down, but
/// only the first spends the item (docs/decisions.md).
class AddHpButton : public engine::Component, public engine::ClickHandler {
public:
    void SetButtonStatus(bool buttonStatus);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClick(const engine::PointerEvent&) override;

    bool IsLowHealthCopy() const;
    void UIAddHp();
    void minItemNum(int itemID);
    void updateItemNum();
    void refreshItemNum();
    void ShowHPEffect(bool show);
    void CoolingEnding();

    bool m_isCoolingTime = false;
    float m_healedAt = 0;  ///< In game time, since the copy spends part of its cooldown hidden.
    engine::Handle<engine::Image> m_coolingProgress;
    int m_itemNum = 0;
    bool m_isShowButton = true;
    engine::Handle<engine::Node> m_HpEffect;
};

}  // namespace game
