#pragma once

#include <array>
#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class AnimationPosition;

/// The main menu: the look of the back button, the settings panels, the gift strip, the red points, the hero detail,
/// and what happens when the menu scene is entered.
class MainUiControl : public engine::Component {
public:
    static void Describe(engine::ComponentType<MainUiControl>& type);

    void GoSetting();
    /// Closes the settings.
    void BackTitle();
    /// From help or about.
    void BackSetting();
    void GoHelp();
    void GoAbout();
    void GoCdKey();

    void BuyVip();
    void OpenActCenter();
    void ShowCheapGift();
    void GotoOnlineInfo();
    void ShowNotice();
    /// Offers the gift pack at that position (from 0) among those not owned.
    void ShowPresent(int preId);

    void ShowPlayerDetail();
    void RefreshPresentButtons();

    static inline float m_beginTime = 0;  ///< Seconds since the online countdown was written.

private:
    /// Positions in `m_sprite`.
    enum Look : std::size_t { VipOwned = 3, BackArrow = 4, Settings = 5 };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void GrantVipBenefits();
    void OpenScreenAskedForByBattle();
    void ShowActivityTip();
    void ChangeVipImage();
    void CheckEquip();
    void CheckWeapon();
    void OnlineInit();
    void UpdateTime();

    void OnShowPlayerDetail();
    /// The back button, while the main menu is current.
    void control();
    void changeButtonBack(int place);
    void UIReset();
    void SetLook(engine::Node* button, Look look) const;

    std::vector<engine::SpriteRef> m_sprite;
    std::array<bool, 3> haveArr{};  ///< Which of the gift packs are owned.

    engine::Handle<AnimationPosition> m_animPos;
    engine::Handle<engine::Node> m_btnBack;
    engine::Handle<engine::Node> m_panelInfo;
    engine::Handle<engine::Node> m_PanelBtm;
    engine::Handle<engine::Node> DetailButtonObject;
    engine::Handle<engine::Node> m_settingObject;
    engine::Handle<engine::Node> m_helpObject;
    engine::Handle<engine::Node> m_aboutObject;
    engine::Handle<engine::Node> m_vipObject;
    engine::Handle<engine::Node> m_actTipGo;
    engine::Handle<engine::Node> m_onlineGo;
    engine::Handle<engine::Node> m_onlineTipGo;
    engine::Handle<engine::Node> m_timeGo;
};

}  // namespace game
