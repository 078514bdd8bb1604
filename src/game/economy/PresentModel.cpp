/*
 * Shows one goods pack in a pop-up, as a single picture or as a board with a cell for each
 * content, and sells it. Show stores the pack and fills the view; the buy button then leads to
 * BuyManager, by ShopBuy1 for real money or by Pay and AddObject for diamonds. Destroying the
 * pop-up also drops the purchases queued in BuyManager, so the order of closing and granting
 * matters.
 */
#include "game/economy/PresentModel.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/core/Logger.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/popups/AwardItem.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/VipManage.h"

namespace game {
namespace {

using enum GameDefine::EN_UnitType;

constexpr int kShowAsPicture = 1;
constexpr int kShowAsGiftBoard = 2;

engine::SpriteRef SpriteNamed(const std::string& name) {
    return IconManager::Instance().GetSpriteByImgName(name);
}

}  // namespace

void PresentModel::Describe(engine::ComponentType<PresentModel>& type) {
    type.Operation("ShopBuy", &PresentModel::ShopBuy);
    type.Operation("ClickButton", &PresentModel::ClickButton);
}

void PresentModel::OnCreate() {
    m_preBoard = GetNode()->Require<engine::Image>("CurUi/PreBoard");
    m_giftBoard = GetNode()->Require("CurUi/GiftBoard");
    // The picture is the default view; ShowGift swaps the two boards.
    m_giftBoard->SetActive(false);
    Listen(EventName::BUYSTATE, &PresentModel::SetBuyState);
}

void PresentModel::OnFrame() {
    // Closing is left to the frame update, so that setting m_isRemove does not itself remove the
    // node.
    if (m_isRemove) Close();
}

void PresentModel::OnDestroy() {
    // Purchases waiting for a top-up are given up with the pop-up. CloseAndAddObject saves them
    // around the removal when the top-up was paid.
    BuyManager::GetInstance().ClearReturnBuy();
}

void PresentModel::Show(const KindsInfo& info) {
    // A showType other than 1 or 2, such as the -1 of a kind without a row, fills nothing in.
    if (info.showType == kShowAsGiftBoard) ShowGift(info);
    if (info.showType == kShowAsPicture) CreateSingleModel(info);
}

void PresentModel::ShowGift(const KindsInfo& info) {
    m_kindInfo = info;
    m_preBoard->GetNode()->SetActive(false);
    m_giftBoard->SetActive(true);
    m_giftBoard->Require<engine::Image>("Poster")->SetSprite(SpriteNamed(info.preName));
    ShowTerms(*m_giftBoard);

    engine::Node* pattern = m_giftBoard->Require("Grid/awardItem");
    // The pattern cell stays hidden and is only copied, which is why each copy has to be switched
    // on.
    pattern->SetActive(false);
    for (const GameDefine::ObjectInfo& content : info.objList) {
        engine::Node* cell = engine::Duplicate(pattern, pattern->Parent());
        cell->SetActive(true);
        cell->Require<AwardItem>()->UpdateUI(content);
    }
}

void PresentModel::CreateSingleModel(const KindsInfo& info) {
    m_kindInfo = info;
    m_preBoard->SetSprite(SpriteNamed(info.preName));
    m_preBoard->SetNativeSize();
    ShowTerms(*m_preBoard->GetNode());
}

// Reads the stored m_kindInfo, so that has to be set before the call. Both boards need children of
// the same names, since one function fills either.
void PresentModel::ShowTerms(engine::Node& view) const {
    const bool isMoney = m_kindInfo.goodUnit == UnitRMB;
    const bool isDiamonds = m_kindInfo.goodUnit == UnitDiamond;
    // Diamonds are shown as the whole number that will be charged, with the discount taken off;
    // other prices appear as the table has them.
    const std::string price = isDiamonds ? engine::ToText(BuyManager::DiamondPrice(m_kindInfo.goodPrice))
                                         : engine::ToText(m_kindInfo.goodPrice);
    Widgets::Write(view, "TitleText", m_kindInfo.decribe);
    Widgets::Write(view, "DesText", m_kindInfo.goodDes);
    Widgets::Write(view, "BuyButton/Text", price);
    view.Require<engine::Image>("BuyButton/Icon")
        ->SetSprite(SpriteNamed(isMoney      ? "currency/cash"
                                : isDiamonds ? "currency/diamond"
                                             : "currency/gold"));
}

void PresentModel::ShopBuy() {
    if (m_kindInfo.goodUnit == UnitRMB) {
        Logger::Log("IF:" + KindName(m_kindInfo.kindId));
        // The pop-up passes its own node along, so that it is closed when the payment succeeds.
        BuyManager::GetInstance().ShopBuy1(m_kindInfo.kindId, GetNode());
    } else if (m_kindInfo.goodUnit == UnitDiamond) {
        BuyForDiamonds();
    }
    Widgets::PlayClick();
}

void PresentModel::BuyForDiamonds() {
    Logger::Log("ELSE:");
    if (VipManage::GetInstance().GetIsBuyVip()) Logger::Log("VIP:");
    const int price = BuyManager::DiamondPrice(m_kindInfo.goodPrice);
    // Pay has already written to the disk and taken the diamonds when it gives Paid. The two other
    // results leave before the grant, with nothing taken.
    const Payment payment = BuyManager::Pay(UnitDiamond, price);
    // The pop-up stays behind the dialog of a refusal.
    if (payment == Payment::Refused) return;
    if (payment == Payment::Short) {
        Logger::Log("ELSE1:");
        // The offer is given the discounted price, the amount that the balance failed to cover.
        PopUiManager::GetInstance().ShowDiamondGift(static_cast<float>(price));
        return Close();
    }
    Logger::Log("PRICE:");
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    // Closed before the grant, so the success board that AddObject opens does not appear behind
    // this pop-up.
    Close();
    BuyManager::GetInstance().AddObject(m_kindInfo.kindId);
}

void PresentModel::ClickButton() {
    Close();
    Widgets::PlayClick();
}

void PresentModel::Close() {
    PopUiManager::GetInstance().RemovePopUI(GetNode());
}

void FirstBuyDiamond::Describe(engine::ComponentType<FirstBuyDiamond>& type) {
    type.Operation("RemoveSelf", &FirstBuyDiamond::RemoveSelf);
}

void FirstBuyDiamond::RemoveSelf() {
    // Destroys the root above this node, not just the node, and does so without PopUiManager.
    GetNode()->Root()->Destroy();
    Widgets::PlayClick();
}

}  // namespace game
