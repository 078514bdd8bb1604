#pragma once

// Paging through the level map's eight chapters, which lie side by side on the strip "allMap".

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
}

namespace game {

class LevelManager;

/// The dots that show which page is in view.
class LevelPointManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<LevelPointManager>& type);

    /// Lights the dot of that page, counted from 0.
    void PointChange(int pointNum);

private:
    engine::SpriteRef currentPointImage;
    engine::SpriteRef otherPointImage;
};

/// The page in view and the two arrows. Every move ends exactly on a page (docs/decisions.md); the arrows are off until
/// it has.
class DirectionButtonEvent : public engine::Component {
public:
    static void Describe(engine::ComponentType<DirectionButtonEvent>& type);

    /// 0 to 7.
    int getCurrentPage() const { return m_currentLevel; }
    /// Jumps to a page, counted from 1, and leaves the choice of level to the caller.
    void setPageStatus(int page);
    /// Likewise, to the page that the map opens on.
    void updateDefaultPageStatus();

    void leftButtonClick();
    void rightButtonClick();

    /// Stops the strip where it is, for a finger to drag it.
    void HoldStrip();
    // What a swipe comes to. One past either end snaps back.
    void leftMove();
    void rightMove();
    void resumeOriginalPos();

    void setButtonStatusFalse();
    /// Sets the arrows and the dots and, unless `isFirst`, makes the page's default choice.
    void updateButtonStatus(bool isFirst = false);

    engine::Node* Strip() const { return m_allMap; }

private:
    void OnCreate() override;

    /// False at the end of the strip.
    bool Turn(int pages);
    void GlideToPage(float seconds);
    float PageX() const;

    int m_currentLevel = 0;    ///< The page.
    int m_maxLevel = 7;        ///< The last page.
    float m_moveSpeed = 0.5f;  ///< Seconds for a turn.
    float m_itemWidth = 1750;
    engine::Handle<engine::Node> m_allMap;
    engine::Handle<engine::Button> m_leftButton;
    engine::Handle<engine::Button> m_rightButton;
    engine::Handle<LevelPointManager> m_levelPointManager;
    engine::Handle<LevelManager> m_levelManager;
};

/// Beside the scroll view that lets the strip follow the finger: turns the drag into a page turn or a snap back.
class LevelScollManager : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

private:
    void OnFirstFrame() override;

    engine::Handle<DirectionButtonEvent> m_directButton;
    float m_pressX = 0;  ///< Where the strip was when the finger came down.
};

}  // namespace game
