/*
 * Turns a request for a kind of pop-up into a node on the screen, and decides which pack is
 * offered and when. A kind leads either to a template of its own or, through NextPackOf, to a pack
 * that the common offer template displays; both ways end in CreatePopUI, save for the
 * first-diamond board. ShowPopUI passes its wish to pause through m_isPause, which CreatePopUI
 * uses up. The flags for the turns and the last counted number of defeats live in the one instance
 * and are not saved here.
 */
#include "game/menu/PopUiManager.h"

#include <utility>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/PauseGameManager.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PresentModel.h"
#include "game/menu/popups/PopUpBoard.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using Pop = PopUiManager::EN_PopType;
using Pack = EN_KindType;

constexpr const char* kPackOffer = "common/PresentModel";
constexpr const char* kShade = "kit/shade";
constexpr const char* kHalo = "kit/halo";
/// Rings each of the boards that the pop-up's template marks with the halo, which moves, grows and fades with its
/// board.
void RingBoards(engine::Node& node) {
    // The search stops at a board, so a board nested in another gets no halo of its own. The root
    // may itself be a board.
    if (node.Get<PopUpBoard>()) {
        engine::Node* halo = engine::Instantiate(kHalo, &node);
        halo->SetName("boardHalo");
        halo->SetAsFirstSibling();
        return;
    }
    for (engine::Node* child : node.Children()) RingBoards(*child);
}

// The highest prices that the two smaller diamond packs are offered for.
constexpr float kBigDiamondCovers = 660;
constexpr float kTooBigDiamondCovers = 1875;

bool IsOwned(Pack pack) {
    return BuyManager::GetInstance().IsHavedByKindId(pack);
}

Pack UnlessOwned(Pack pack) {
    return IsOwned(pack) ? Pack::e_Null : pack;
}

// The flag's old value picks the pack, and the flag is flipped for the next call. With
// m_isAntitank false at the start, the first call gives e_ItemPre, the second e_AntitankeProfesser
// and the third e_ItemPre again.
Pack ItemsInTurnWith(Pack other, bool& othersTurn) {
    return std::exchange(othersTurn, !othersTurn) ? other : Pack::e_ItemPre;
}

bool AreOffersLocked() {
    return LevelLockManager::Instance().AreOffersHeld();
}

/// Null for the kinds that have no template of their own.
const char* BoardOf(Pop type) {
    switch (type) {
        case Pop::e_LevelUp:
            return "common/PlayerLvUpUi";
        case Pop::e_ReBorn:
            return "common/ReBornPresent";
        case Pop::e_SuccessBuyBoard:
            return "common/SuccessBuyBoard";
        case Pop::e_FailBuyBoard:
            return "common/FailBuyBoard";
        case Pop::e_BuybulletBoard:
            return "common/BulletclipBuyBoard";
        case Pop::e_BuyAvatarBombBoard:
        case Pop::e_BuyCommomBoard:
            return "common/AvatarBombBuyBoard";
        case Pop::e_NetError:
            return "common/NetErrorBoard";
        default:
            return nullptr;
    }
}

}  // namespace

// Every pop-up has the same shade, the backmost of its nodes, so that none of them leaves the buttons behind it
// competing with its own; a pop-up's template holds no shade of its own, only what catches the touches beside the
// board. Its boards have the same halo too: through the shade alone the screen's cards and buttons still read right
// at a board's edge, as if they stood on it or came out from under it.
engine::Node* PopUiManager::InstantiateShaded(std::string_view path) {
    engine::Node* popUp = engine::Instantiate(path);
    if (!popUp) return nullptr;
    // The halo comes before the shade: if the root is itself a board, each is made its first child
    // in turn, and the later one ends up at the back. The other way round, the halo would lie
    // behind the shade.
    RingBoards(*popUp);
    engine::Node* shade = engine::Instantiate(kShade, popUp);
    shade->SetName("popUpShade");
    shade->SetAsFirstSibling();
    return popUp;
}

PopUiManager& PopUiManager::GetInstance() {
    static PopUiManager instance;
    return instance;
}

// Both values are read when the instance is first used; defeats before that moment do not count
// towards IsFailTwice.
PopUiManager::PopUiManager()
    : m_exeLv(PlayerDataManager::GetInstance().P_playerData.m_level),
      m_extFailNum(SaveManager::Instance().loadFailNum()) {}

void PopUiManager::ShowPopUI(EN_PopType type, bool isPause) {
    m_isPause = isPause;
    Open(type);
    // Clears a request that nothing took, as when the pack is owned; otherwise the next pop-up
    // would pause the game unasked.
    m_isPause = false;
}

void PopUiManager::Open(EN_PopType type) {
    if (type == Pop::e_LevelUp) engine::EventBus::Send(EventName::LEVELUPMESSAGE);

    if (const char* board = BoardOf(type)) {
        CreatePopUI(board, Pack::e_Null);
    } else if (type == Pop::e_FirstBuyDiamond) {
        InstantiateShaded("common/FirstBuyDiamond");
    } else {
        OpenPackOffer(type);
    }
}

void PopUiManager::RemovePopUI(engine::Node* popUp) {
    PauseGameManager::Instance().ResumeGame();
    if (popUp) popUp->DestroyNow();
}

void PopUiManager::ShowPresentPopUI(EN_PopType type, const std::string& dialog) {
    // Kinds that have a board of their own, such as e_NetError, open nothing here, since
    // NextPackOf has no pack for them.
    if (type != Pop::e_CustomDialog) return OpenPackOffer(type);

    if (engine::Node* board = CreatePopUI("common/DialogBoard", Pack::e_Null)) {
        board->Require<engine::Text>("CurUi/PanelBg/shopSuccess/buySuccessText")->SetText(dialog);
    }
}

void PopUiManager::ShowDiamondGift(float price) {
    // Both limits are inclusive: 660 gives e_ABigDiamond, 661 and 1875 give e_TooBigDiamond, and
    // 1876 gives e_VeryBigDiamond.
    ShowPopUI(price <= kBigDiamondCovers      ? Pop::e_ABigDiamond
              : price <= kTooBigDiamondCovers ? Pop::e_TooBigDiamond
                                              : Pop::e_VeryBigDiamond,
              true);
}

void PopUiManager::ShowDiamondGift(const KindsInfo& goods, std::function<void()> callback) {
    BuyManager::GetInstance().ReturnSuccessBuy(goods, std::move(callback));
    ShowDiamondGift(goods.goodPrice);
}

engine::Node* PopUiManager::CreatePopUI(std::string_view path, EN_KindType kind) {
    // Time has stopped before the pop-up's components start. The request is used up, so that a dialog which the pop-up
    // opens in turn takes no hold.
    const bool holdsPause = std::exchange(m_isPause, false);
    if (holdsPause) PauseGameManager::Instance().PauseGame();

    engine::Node* popUp = InstantiateShaded(path);
    // Without a pop-up there is nothing to close through RemovePopUI, so the hold is released
    // here; otherwise the game would stay paused.
    if (!popUp && holdsPause) PauseGameManager::Instance().ResumeGame();
    if (!popUp || kind == Pack::e_Null) return popUp;

    popUp->Require<PresentModel>()->Show(BuyManager::GetInstance().GetKindsById(kind));
    return popUp;
}

void PopUiManager::OpenPackOffer(EN_PopType type) {
    // Asked only once for each offer, because asking moves the turn on.
    const Pack pack = NextPackOf(type);
    if (pack != Pack::e_Null) CreatePopUI(kPackOffer, pack);
}

EN_KindType PopUiManager::NextPackOf(EN_PopType type) {
    switch (type) {
        case Pop::e_NewBie:
            return UnlessOwned(Pack::e_NewBiePre);
        case Pop::e_TJGod:
            return UnlessOwned(Pack::e_TJPre);
        case Pop::e_JJGod:
            return UnlessOwned(Pack::e_JJPre);
        case Pop::e_BestGod:
            return UnlessOwned(Pack::e_BestPre);
        case Pop::e_Vip:
            return UnlessOwned(Pack::e_VIPPre);
        case Pop::e_OldMan:
            return NextGunPack();
        case Pop::e_AntitankProAndItem:
            return ItemsInTurnWith(Pack::e_AntitankeProfesser, m_isAntitank);
        case Pop::e_RocketProAntItem:
            return ItemsInTurnWith(Pack::e_RocketProfesser, m_isRocket);
        case Pop::e_Item:
            return Pack::e_ItemPre;
        case Pop::e_Antitank:
            return Pack::e_AntitankPre;
        case Pop::e_AntitankProfesser:
            return Pack::e_AntitankeProfesser;
        case Pop::e_Rocket:
            return Pack::e_rocketPre;
        case Pop::e_RocketProfesser:
            return Pack::e_RocketProfesser;
        case Pop::e_ABigGold:
            return Pack::e_BigGOld;
        case Pop::e_ABigDiamond:
            return Pack::e_BigDiamond;
        case Pop::e_TooBigDiamond:
            return Pack::e_BigBigDiamond;
        case Pop::e_VeryBigDiamond:
            return Pack::e_VeryBigDiamond;
        case Pop::e_SmallXunZhang:
            return Pack::e_SmallXunZhang;
        case Pop::e_XunZhang:
            return Pack::e_XunZhang;
        case Pop::e_ZhiZunXunZhang:
            return Pack::e_ZhiZunXunZhang;
        case Pop::e_CheapGift:
            return Pack::e_CheapGift;
        case Pop::e_CureBag:
            return Pack::e_CureBag;
        case Pop::e_EliteGift:
            return Pack::e_ELITE;
        default:
            return Pack::e_Null;
    }
}

// The turn moves only while both packs are on offer: e_TJPre comes first, as m_isAssadult starts
// true, then e_JJPre. With one of them owned the other is offered; with both owned, nothing is.
EN_KindType PopUiManager::NextGunPack() {
    if (!IsShowAssault()) return UnlessOwned(Pack::e_JJPre);
    if (!IsShowAWP()) return Pack::e_TJPre;
    return std::exchange(m_isAssadult, !m_isAssadult) ? Pack::e_TJPre : Pack::e_JJPre;
}

void PopUiManager::ShowOldManAndBestPowerPresentByAuto() {
    if (AreOffersLocked()) return;

    SaveManager& save = SaveManager::Instance();
    const int eliteOffer = static_cast<int>(Pack::e_ELITE);
    if (save.LoadTodayFaileNum() == 1 && save.LoadGiftPopCount(eliteOffer) == 0) {
        // The count is saved before ownership is checked, so an owner uses up this offer too and
        // goes on to the check below. Ownership has to be tested here because NextPackOf offers
        // e_EliteGift without looking at it.
        save.SaveGiftPopCount(eliteOffer, 1);
        if (!IsOwned(Pack::e_ELITE)) return ShowPopUI(Pop::e_EliteGift, true);
    }
    // The return above leaves IsFailTwice unasked, so that defeat still counts towards the next
    // offer. From a base of 4, defeat 5 may bring the first offer and defeat 6 this one. The base
    // moves even when the best-power pack is owned and nothing opens.
    if (IsFailTwice()) ShowPopUI(IsOwned(Pack::e_ELITE) ? Pop::e_BestGod : Pop::e_EliteGift, true);
}

void PopUiManager::ShowVIPPresentOrDiamondByAuto() {
    // While offers are held, this returns before the day's counter is written, so the offer can
    // still come later the same day.
    if (AreOffersLocked() || !IsNewDay()) return;

    CreatePopUI(kPackOffer, IsShowVIP() ? Pack::e_VIPPre : Pack::e_BigDiamond);
    SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_showVip, 1);
}

// A true answer uses itself up: the base moves to the current count, so asking again at once gives
// false. With a base of 4, a count of 5 gives false, while 6 gives true and becomes the new base.
bool PopUiManager::IsFailTwice() {
    const int failures = SaveManager::Instance().loadFailNum();
    if (failures - m_extFailNum < 2) return false;
    m_extFailNum = failures;
    return true;
}

bool PopUiManager::IsNewDay() const {
    return SaveManager::Instance().loadDailyDataByType(GameDefine::DailyDataType::e_showVip) == 0;
}

bool PopUiManager::IsShowNewBie() const {
    return !IsOwned(Pack::e_NewBiePre);
}

bool PopUiManager::IsShowAssault() const {
    return !IsOwned(Pack::e_TJPre);
}

bool PopUiManager::IsShowAWP() const {
    return !IsOwned(Pack::e_JJPre);
}

bool PopUiManager::IsShowBestPower() const {
    return !IsOwned(Pack::e_BestPre);
}

bool PopUiManager::IsShowVIP() const {
    return !IsOwned(Pack::e_VIPPre);
}

}  // namespace game
