#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

struct KindsInfo;
enum class EN_KindType : int;

/// Opens every modal pop-up, in battle and in the menus. A pop-up belongs to its scene; none is remembered here.
class PopUiManager {
public:
    enum class EN_PopType : int {
        e_LevelUp = 1,
        e_NewBie = 2,
        e_ReBorn = 3,
        e_TJGod = 4,  ///< The assault rifle pack.
        e_JJGod = 5,  ///< The sniper pack.
        e_BestGod = 6,
        e_Vip = 7,
        e_Item = 8,
        e_Antitank = 9,
        e_AntitankProfesser = 10,
        e_Rocket = 11,
        e_RocketProfesser = 12,
        e_ABigGold = 13,
        e_ABigDiamond = 14,
        e_OldMan = 15,  ///< The two gun packs in turn.
        e_SuccessBuyBoard = 16,
        e_FailBuyBoard = 17,
        e_AntitankProAndItem = 18,
        e_RocketProAntItem = 19,
        e_BuybulletBoard = 20,
        e_BuyAvatarBombBoard = 21,
        e_NetError = 22,
        e_CustomDialog = 23,
        e_XunZhang = 24,  ///< The medal pack.
        e_ZhiZunXunZhang = 25,
        e_TooBigDiamond = 26,
        e_VeryBigDiamond = 27,
        e_CheapGift = 28,
        e_CureBag = 29,
        e_FirstBuyDiamond = 30,
        e_SmallXunZhang = 31,
        e_BuyCommomBoard = 32,
        e_EliteGift = 33,
    };

    static PopUiManager& GetInstance();

    /// With `isPause`, takes one hold of the counted pause for the pop-up that it opens, and none if it opens nothing
    /// (the pack is owned). `e_FirstBuyDiamond` never pauses.
    void ShowPopUI(EN_PopType type, bool isPause);
    /// Releases one hold, whether or not the pop-up took one, and destroys its root at once.
    void RemovePopUI(engine::Node* popUp);
    /// The one-line dialog for `e_CustomDialog`, else the kind's pack offer. Never pauses.
    void ShowPresentPopUI(EN_PopType type, const std::string& dialog);
    /// Offers, pausing, the diamond pack that suits a price which the player cannot pay.
    void ShowDiamondGift(float price);
    /// The same; `goods` are then bought by themselves once the diamonds have arrived.
    void ShowDiamondGift(const KindsInfo& goods, std::function<void()> callback);
    /// Makes a copy of a template, which shows the pack `kind` unless that is `e_Null`. Null if the template is
    /// missing.
    engine::Node* CreatePopUI(std::string_view path, EN_KindType kind);
    /// A copy of a pop-up's template, which dims the screen behind it. Null if the template is missing.
    static engine::Node* InstantiateShaded(std::string_view path);

    /// Offers the elite or the best-power pack after the day's first defeat, and after every second one.
    void ShowOldManAndBestPowerPresentByAuto();
    /// Offers VIP, or diamonds to a VIP, once a day.
    void ShowVIPPresentOrDiamondByAuto();
    /// True when two battles were lost since it last was.
    bool IsFailTwice();
    bool IsNewDay() const;

    // Whether the pack is still on offer.
    bool IsShowNewBie() const;
    bool IsShowAssault() const;
    bool IsShowAWP() const;
    bool IsShowBestPower() const;
    bool IsShowVIP() const;

    // One kind each, without pausing.
    void ShowPlayerLevelUp() { Open(EN_PopType::e_LevelUp); }
    void ShowNewBiePresent() { Open(EN_PopType::e_NewBie); }
    void ShowReBornPresent() { Open(EN_PopType::e_ReBorn); }
    void ShowTJPresent() { Open(EN_PopType::e_TJGod); }
    void ShowJJPresent() { Open(EN_PopType::e_JJGod); }
    void ShowBestPowerPresentByClick() { Open(EN_PopType::e_BestGod); }
    void ShowVIPPresentByClick() { Open(EN_PopType::e_Vip); }
    void ShowItemPresent() { Open(EN_PopType::e_Item); }
    void ShowAntitankPresent() { Open(EN_PopType::e_Antitank); }
    void ShowAntitankProfesserPresent() { Open(EN_PopType::e_AntitankProfesser); }
    void ShowRocketPresent() { Open(EN_PopType::e_Rocket); }
    void ShowRocketProfesserPresent() { Open(EN_PopType::e_RocketProfesser); }
    void ShowABigGold() { Open(EN_PopType::e_ABigGold); }
    void ShowABigDiamond() { Open(EN_PopType::e_ABigDiamond); }
    void ShowOldManPresentByClick() { Open(EN_PopType::e_OldMan); }
    void ShowSuccessBuyBoard() { Open(EN_PopType::e_SuccessBuyBoard); }
    void ShowFailBuyBoard() { Open(EN_PopType::e_FailBuyBoard); }
    void ShowAntitankProAndItem() { Open(EN_PopType::e_AntitankProAndItem); }
    void ShowRocketProAndItem() { Open(EN_PopType::e_RocketProAntItem); }
    void ShowBulletClipBuyBoard() { Open(EN_PopType::e_BuybulletBoard); }
    void ShowAvatarBombBuyBoard() { Open(EN_PopType::e_BuyAvatarBombBoard); }
    void ShowNetErrorBoard() { Open(EN_PopType::e_NetError); }

    int m_exeLv = 0;          ///< The hero's level before the battle, for the level-up pop-up.
    bool m_isReborn = false;  ///< A revival was bought, and the revive offer has not taken it yet.

private:
    PopUiManager();

    void Open(EN_PopType type);
    void OpenPackOffer(EN_PopType type);
    /// The pack that the kind offers now, or `e_Null`. Advances the kinds that take turns.
    EN_KindType NextPackOf(EN_PopType type);
    EN_KindType NextGunPack();

    int m_extFailNum = 0;
    bool m_isPause = false;  ///< Only during `ShowPopUI`.
    // Whose turn it is.
    bool m_isAssadult = true;
    bool m_isAntitank = false;
    bool m_isRocket = false;
};

}  // namespace game
