#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

class AnimationPosition;
class UIActivity;
enum class EN_KindType : int;
enum class EN_MODETYPE : int;

/// A button of the main menu's bottom bar; its node's name ("Imagefuc1" to "Imagefuc6") says which screen it opens.
///
/// The statics are the registry of the menu's screens, of which one is shown at a time, and open a screen from anywhere
/// in the menu. The first button to start in a scene fills the registry and hides all but the main menu.
class MainFunc : public engine::Component, public engine::PressHandler {
public:
    using Screen = engine::Handle<engine::Node>;

    /// Returns to the main menu. A screen calls it from its `MAINMENUBACK` handler.
    static void back();
    /// Hides the current screen and both model views, for another screen to take over.
    static void menuInit();
    /// `shopType` is a `GameDefine::EN_GoodType`.
    static void gotoShop(int shopType);
    static void GotoShopGood(int shopType, EN_KindType kind);
    static void gotoWeapon(int typeId, int index);
    static void gotoEquip();
    /// `levelId` is 1 to 80.
    static void gotoLevel(int levelId);
    static void gotoMission() {}
    /// Opens the screen from which the battle just left was started.
    static void initEnterLevel();
    /// Fills the registry and opens the scene's first screen, unless that has been done in this scene.
    static void EnsureRegistry();

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

    static inline Screen m_currentMenu;
    static inline Screen m_mainMenu;
    static inline Screen m_levelMenu;
    static inline Screen m_equipMenu;
    static inline Screen m_rankCanvas;
    // These five are empty until first opened.
    static inline Screen m_weponMenu;
    static inline Screen m_shopMenu;
    static inline Screen m_itemMenu;
    static inline Screen m_missionMenu;
    static inline Screen m_roleCanvas;
    static inline engine::Handle<UIActivity> m_activityMenu;

    static inline engine::Handle<engine::Node> m_effectMainButton;
    static inline engine::Handle<engine::Node> m_imageSelect;
    static inline engine::Handle<engine::Node> m_gunUi;     ///< The gun view's camera.
    static inline engine::Handle<engine::Node> m_playerUi;  ///< The hero view's camera.
    static inline engine::Handle<AnimationPosition> m_animPos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { EnsureRegistry(); }
    void OnDisable() override;

    /// Prepares this button's screen, and returns it.
    engine::Node* PrepareScreen() const;
    static void OnModeChosen(EN_MODETYPE mode);
    /// Makes `screen` current at once, and shows it in place of `lastMenu` when the main menu has slid out.
    static void SlideTo(engine::Node* screen, Screen lastMenu);
};

}  // namespace game
