/*
 * Runs the shop shown before a battle: it draws four cards from `item_shop`, takes the payment and
 * delivers what was bought. Items go to AddObjectManager at once, and the counts are then redrawn.
 * A buff takes longer: buyBuff keeps its id and strength in two members and writes its text,
 * showBuffInterface reveals the board, and setPlayerBuffStatus copies both members to the player
 * data. Offers are numbered from 1, and the arrays here are indexed by offer - 1.
 */
#include "game/menu/map/ItemChooseManager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/battle/effects/BufferEffect.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/items/ItemUseData.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;
using GuideCodes::Finish;

constexpr int kItemOffers = 3;
constexpr int kBuffOffer = 4;
// In the order of the offers: offer 1 has lock 11 and the buff, offer 4, has lock 2.
constexpr std::array kLockIds{11, 4, 7, 2};
constexpr std::array kBoughtCodes{Finish::RocketsBought, Finish::GrenadesBought, Finish::MedkitsBought};

// The common buffs are 601 to 605 and the rare ones 606 to 608.
constexpr int kFirstBuff = 601;
constexpr int kLastGrantableBuff = 999999;
constexpr int kCommonBuffs = 5;
constexpr int kRareBuffs = 3;
constexpr int kCommonBuffWeight = 20;  ///< Against 1 for a rare one.

/// The number of an offer that is free at this step, or the id of a buff that is granted.
int TutorialGift() {
    return GuideManager::Instance().FreeOffer();
}

float PriceOf(int offer) {
    return BuyManager::ShownDiamondPrice(item_shop::Instance().getFloatById(offer, "out_price"));
}

/// Short of diamonds, offers more and gives false.
bool PayFor(int offer) {
    // Uses the gift up, so the next purchase of this offer is charged.
    if (TutorialGift() == offer) {
        GuideManager::Instance().TakeFreeOffer();
        return true;
    }
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitDiamond, static_cast<int>(PriceOf(offer)));
    // Only a shortage opens the diamond offer; any other result but Paid gives false without a
    // message.
    if (payment == Payment::Short) PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_ABigDiamond, true);
    return payment == Payment::Paid;
}

int RollBuff() {
    constexpr int commonRolls = kCommonBuffs * kCommonBuffWeight;
    // Below 100, each run of 20 rolls stands for one common buff; from 100 on, each roll stands
    // for one rare buff. Roll 45 gives 601 + 45 / 20 = 603, and roll 101 gives 601 + 5 + 1 = 607.
    const int roll = engine::Random::Range(0, commonRolls + kRareBuffs);
    return kFirstBuff + (roll < commonRolls ? roll / kCommonBuffWeight : kCommonBuffs + roll - commonRolls);
}

}  // namespace

void ItemChooseManager::Describe(engine::ComponentType<ItemChooseManager>& type) {
    type.Field("m_coinImage", &ItemChooseManager::m_coinImage);
    type.Field("m_diamondImage", &ItemChooseManager::m_diamondImage);
    type.Operation("addItemNum", &ItemChooseManager::addItemNum);
    type.Operation("buyBuff", &ItemChooseManager::buyBuff);
    type.Operation("setPlayerBuffStatus", &ItemChooseManager::setPlayerBuffStatus);
}

void ItemChooseManager::OnCreate() {
    m_battleBuff = GetNode()->Parent()->Parent()->Parent()->Require("itemBattleButton/bufferBoard");
    for (int offer = 1; offer <= kBuffOffer; ++offer) {
        engine::Node* card = GetNode()->Require(fmt::format("itemChooseBoard_{}", offer));
        m_offers[offer - 1] = {card, card->Require("buy")};
    }
}

void ItemChooseManager::OnEnable() {
    RefreshItemNum();
    RefreshPrice();
}

void ItemChooseManager::OnFirstFrame() {
    GuideCodes::Send(GuideCodes::Start::ItemBoardShown);
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        // Only takes the cover off. A locked offer's cover is left as it is, with the
        // `unlock_word` that RefreshPrice writes on it.
        if (!LevelLockManager::Instance().GetInterfaceIsLock(kLockIds[i])) Show(m_offers[i].card, "greyShader", false);
    }
    // A pack bought from this board's own offer may hold items, or VIP prices.
    Listen(EventName::PLAYERDATACHANGE, &ItemChooseManager::OnEnable);
}

void ItemChooseManager::RefreshPrice() {
    using GameDefine::EN_UnitType;

    const CSVReader& shop = item_shop::Instance();
    for (int offer = 1; offer <= kBuffOffer; ++offer) {
        const auto& [card, buy] = m_offers[offer - 1];
        Write(card, "name", shop.getById(offer, "item_name"));
        Write(card, "describe", shop.getById(offer, "item_describe"));
        Write(card, "greyShader/lockText", shop.getById(offer, "unlock_word"));
        const bool free = TutorialGift() == offer;
        Write(buy, "Text", free ? "Free" : engine::ToText(PriceOf(offer)));

        // A free offer costs no currency, so its button draws no price icon; the icon keeps its room, so that the
        // word stands where a price does and a hand that points at the button finds it where it always is.
        auto* icon = buy->Require<engine::Image>("priceType");
        icon->SetEnabled(!free);
        const EN_UnitType unit{shop.getIntById(offer, "out_unit")};
        // Any other unit leaves the icon's sprite unchanged.
        if (unit == EN_UnitType::UnitDiamond) icon->SetSprite(m_diamondImage);
        if (unit == EN_UnitType::UnitGold) icon->SetSprite(m_coinImage);
    }
}

void ItemChooseManager::RefreshItemNum() {
    const engine::Node* carried = GetNode()->Parent()->Parent()->Require("battleItem");
    for (int offer = 1; offer <= kItemOffers; ++offer) {
        // The offer's number is the row in `item_shop`; the item it sells has an id of its own in
        // `item_ID`. The count owned goes both on the card and on the matching slot of the carried
        // items. The buff offer has no count, so the loop stops at 3.
        const int item = item_shop::Instance().getIntById(offer, "item_ID");
        const std::string count = engine::ToText(ItemManager::instance().getItemNumById(item));
        Write(m_offers[offer - 1].card, "num/Text", count);
        Write(carried, fmt::format("battleItem_{}/itemNumBoard/Text", offer), count);
    }
}

void ItemChooseManager::addItemNum(int itemID) {
    PlayClick();
    // `itemID` is the offer's number, not an `item_ID`. Payment comes first, so a refused one
    // leaves no effect, item or guide code behind.
    if (!PayFor(itemID)) return;

    PlayEffect(itemID, "buyEffect");
    PlayEffect(itemID, "buyEffect2");
    const CSVReader& shop = item_shop::Instance();
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem,
                                                        shop.getIntById(itemID, "item_ID"),
                                                        shop.getIntById(itemID, "item_number")});
    // Must follow the delivery, or the cards would show the count from before it.
    RefreshItemNum();
    // Offers 1 to 3 take entries 0 to 2; `at` throws for any other number.
    GuideCodes::Send(kBoughtCodes.at(itemID - 1));
}

void ItemChooseManager::buyBuff() {
    PlayClick();
    const int gift = TutorialGift();
    // A gift of 601 or more names the buff itself, so it skips the price, the roll and the daily
    // count. A gift of 4 only makes the offer free: it goes through PayFor, is counted for the day
    // and still rolls its buff.
    const bool isGranted = gift >= kFirstBuff && gift <= kLastGrantableBuff;
    if (isGranted) GuideManager::Instance().TakeFreeOffer();
    if (!isGranted) {
        if (!PayFor(kBuffOffer)) return;
        SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_useBuff, 1);
    }

    m_randBuffType = isGranted ? gift : RollBuff();
    ItemUseData buff;
    buff.LoadDataById(m_randBuffType);
    // The strength is drawn anew for each purchase, between the limits in the buff's row.
    m_randBuffValue = engine::Random::Range(buff.Item_damage_lower, buff.Item_damage_upper);
    // A granted buff shows its plain value and a bought one a percentage: 0.15 reads "0.15" or
    // "15%".
    const std::string strength =
        isGranted ? engine::ToFixed(m_randBuffValue, 2) : engine::ToFixed(m_randBuffValue * 100, 0) + "%";
    // The name holds "D%" where the strength belongs. The text is written before the effect
    // starts, so it is ready when the board is revealed.
    Write(m_battleBuff, "bufferText", engine::Replace(buff.Item_name, "D%", strength));

    PlayEffect(kBuffOffer, "buyEffect");
    // The effect is given the centre of the buff board on the screen, or nothing when the board
    // has no box there.
    const std::optional<engine::Box> shown = engine::Ui::ScreenBox(*m_battleBuff);
    m_offers[kBuffOffer - 1]
        .card->Require<BufferEffect>("buffEffect")
        ->PlayBuffEffect(shown ? std::optional(shown->Center()) : std::nullopt);
    GuideCodes::Send(Finish::BuffBought);
}

void ItemChooseManager::showBuffInterface() {
    GuideCodes::Send(GuideCodes::Start::BuffRevealed);
    m_battleBuff->SetActive(true);
}

void ItemChooseManager::setPlayerBuffStatus() {
    // Both members are 0 until a buff is bought, so without a purchase this writes id 0 and value
    // 0 over what the player data held.
    PlayerDataManager::GetInstance().m_battlebuffID = m_randBuffType;
    PlayerDataManager::GetInstance().m_battlebuffValue = m_randBuffValue;
}

void ItemChooseManager::PlayEffect(int offer, std::string_view name) const {
    // Each card's emitters carry the offer's number: "buyEffect2" on offer 3 is the node
    // buyEffect2_3.
    m_offers[offer - 1].card->Require<engine::ParticleEmitter>(fmt::format("{}_{}", name, offer))->Play();
}

}  // namespace game
