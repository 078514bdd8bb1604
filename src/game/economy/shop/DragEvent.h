#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/economy/shop/ShopManager.h"

namespace engine {
class Button;
}

namespace game {

/// Turns the pages of the shop's current strip. Pages count from 1.
class DragEvent : public engine::Component {
public:
    static void Describe(engine::ComponentType<DragEvent>& type);

    /// Makes that strip current, at its first page.
    void SetCurrentContentID(GameDefine::EN_GoodType tab);
    /// Jumps to the page that holds the current strip's cell of that index.
    void ShowCell(int cell);

    void leftButtonClick();
    void rightButtonClick();

    // The ends of a swipe that began with the strip at (x, y, z).
    void leftMove(float x, float y, float z) { TurnPage(-1, {x, y, z}); }
    void rightMove(float x, float y, float z) { TurnPage(+1, {x, y, z}); }
    void resumeOriginalPos(float x, float y, float z) { TurnPage(0, {x, y, z}); }

    engine::Node* GetCurrentContent() const { return m_contents[TabIndex()]; }
    int GetCurrentContentPage() const { return m_currentPage[TabIndex()]; }
    int GetCurrentContentMaxPage() const { return m_maxPage[TabIndex()]; }
    void SetCurrentContentMaxPage(int maxPage) { m_maxPage[TabIndex()] = maxPage; }

private:
    void OnCreate() override;

    int TabIndex() const { return static_cast<int>(m_currentContentID) - 1; }
    void TurnPage(int step, engine::Vec3 from);
    void UpdateArrows();

    std::array<engine::Handle<engine::Node>, ShopManager::kTabs> m_contents;
    float m_moveSpeed = 0.5f;  ///< Seconds for one page.
    engine::Handle<engine::Button> m_leftButton;
    engine::Handle<engine::Button> m_rightButton;
    GameDefine::EN_GoodType m_currentContentID = GameDefine::EN_GoodType::GoodWeapen;
    std::array<int, ShopManager::kTabs> m_currentPage{1, 1, 1, 1};
    std::array<int, ShopManager::kTabs> m_maxPage{};
};

}  // namespace game
