/*
 * Runs the bag screen: a grid of stacks under tabs, the details of the selected stack, and the
 * ways to sell it, find it, buy it or use it. Choosing a tab rebuilds the grid and selects its
 * first stack. The selection itself is kept in ItemManager, and UpdateUi redraws the details from
 * it on the event ITEMUPDATEUI. The selling and finding windows are child nodes that are shown on
 * demand and read the same selection.
 */
#include "game/menu/bag/ItemUiControl.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemGet.h"
#include "game/menu/bag/ItemLook.h"
#include "game/menu/bag/ItemSingleControl.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/items/ItemManager.h"

namespace game {
namespace {

using namespace Widgets;

constexpr int kColumns = 6;
constexpr int kLeastRows = 6;
// The y step is negative because rows run downwards.
const engine::Vec2 kCellStep{92, -100};
const engine::Vec3 kHighlightOffset{0, 4, 0};
// The tens of a route code; the shop's units are its tab.
constexpr int kRouteToWeapons = 1;
constexpr int kRouteToShop = 5;

// Any quality other than 1 to 3 is shown in white.
engine::Color GetColor(int quality) {
    if (quality == 1) return {0, 1, 0, 1};
    if (quality == 2) return {0, 0, 1, 1};
    if (quality == 3) return {1, 0, 1, 1};
    return {1, 1, 1, 1};
}

// Tab 0 gathers all four groups; tabs 1 to 4 take one each, in the order of the list below, so
// that order must match the tab buttons. The pointers are borrowed from ItemManager and hold only
// as long as their stacks do.
std::vector<ItemMember*> StacksOfTab(int tab) {
    const ItemManager& bag = ItemManager::instance();
    std::vector<ItemMember*> stacks;
    int type = 1;
    for (const auto* group :
         {&bag.m_dicTacticItems, &bag.m_dicWeaponItems, &bag.m_dicWarMedal, &bag.m_dicSpecialClip}) {
        if (tab == 0 || tab == type) {
            for (const auto& [id, stack] : *group) stacks.push_back(stack.get());
        }
        ++type;
    }
    return stacks;
}

}  // namespace

void ItemUiControl::Describe(engine::ComponentType<ItemUiControl>& type) {
    type.Field("m_itemPrefab", &ItemUiControl::m_itemPrefab);
    // Bound to ClickTab rather than to the method of that name, so that a tap makes a sound while
    // opening the screen does not.
    type.Operation("changeShowType", &ItemUiControl::ClickTab);
    type.Operation("showSell", &ItemUiControl::showSell);
    type.Operation("showGet", &ItemUiControl::showGet);
    type.Operation("buyGoto", &ItemUiControl::buyGoto);
    type.Operation("useGoto", &ItemUiControl::useGoto);
}

void ItemUiControl::OnCreate() {
    m_details = GetNode()->Require("Panel/Panel");
    m_panelItems = m_details->Require("ScrollItems/PanelEmpty");
    Listen(EventName::ITEMSHOWGET, &ItemUiControl::showGet);
    Listen(EventName::ITEMSHOWSELL, &ItemUiControl::showSell);
    Listen(EventName::ITEMUPDATEUI, &ItemUiControl::UpdateUi);
}

void ItemUiControl::OnEnable() {
    // These two listeners last only while the screen is shown, and OnDisable removes them; those
    // from OnCreate are not removed there.
    ListenOn(GetNode(), EventName::MAINMENUBACK, [] { MainFunc::back(); });
    Listen(EventName::ITEMSELLUPDATE, &ItemUiControl::showByTyep);
    Show(GetNode(), "ItemGetUi", false);
    Show(GetNode(), "ItemSellUi", false);
    changeShowType(0);
}

void ItemUiControl::OnDisable() {
    UnlistenOn(GetNode(), EventName::MAINMENUBACK);
    Unlisten(EventName::ITEMSELLUPDATE);
}

void ItemUiControl::changeShowType(int type) {
    m_curShowType = type;
    const engine::Node* tabs = GetNode()->Require("Panel/PanelItemBtm");
    // Tabs count from 0 and their buttons from 1: tab 0 is itemBtn1.
    const engine::Node* tab = tabs->Require(fmt::format("itemBtn{}", type + 1));
    tabs->Require("itemTypeSelected")->SetLocalPosition(tab->LocalPosition() + kHighlightOffset);
    // Scrolls back to the top for a new tab. A rebuild through ITEMSELLUPDATE skips this and
    // leaves the list where it was.
    m_panelItems->Require<engine::Rect>()->SetAnchoredPosition({0, 0});
    showByTyep();
}

void ItemUiControl::ClickTab(int type) {
    PlayClick();
    changeShowType(type);
}

void ItemUiControl::showByTyep() {
    // The copy keeps the loop valid while the cells leave the list of children.
    for (engine::Node* cell : std::vector(m_panelItems->Children())) cell->DestroyNow();

    const std::vector<ItemMember*> stacks = StacksOfTab(m_curShowType);
    int number = 0;
    for (ItemMember* stack : stacks) {
        engine::Node* cell = CreateOne(number++);
        cell->SetName(fmt::format("stack_{}", stack->getId()));
        cell->Require<ItemSingleControl>()->setItemId(stack->getId());
        // Gives the stack its new cell in place of the one destroyed above.
        stack->setControl(cell);
    }
    AddEemptyItems(number);
    // Comes last, when each stack has its cell. An empty tab selects 0, which UpdateUi takes as no
    // item.
    ItemManager::instance().setCurrentItemId(stacks.empty() ? 0 : stacks.front()->getId());
}

engine::Node* ItemUiControl::CreateOne(int number) const {
    engine::Node* cell = engine::Instantiate(m_itemPrefab, m_panelItems);
    // Cells fill row by row: number 8 is column 2 of row 1, at (184, -100).
    cell->Require<engine::Rect>()->SetAnchoredPosition(kCellStep * engine::Vec2(number % kColumns, number / kColumns));
    return cell;
}

// At least six rows, and as many as the tab's stacks take, so that the list scrolls to all (docs/decisions.md).
void ItemUiControl::AddEemptyItems(int stacks) const {
    // Rounds up to whole rows: 37 stacks need 7 rows, so 5 empty cells follow them; 10 stacks
    // still get 6 rows.
    const int rows = std::max((stacks + kColumns - 1) / kColumns, kLeastRows);
    for (int number = stacks; number < rows * kColumns; ++number) CreateOne(number);
    // The step's sign is turned to give a positive height: 6 rows make 600.
    m_panelItems->Require<engine::Rect>()->SetHeight(-kCellStep.y * static_cast<float>(rows));
}

void ItemUiControl::UpdateUi() {
    const int id = ItemManager::instance().getCurrentItemId();
    const CSVReader& table = items::Instance();
    const auto allow = [&](const char* button, bool usable) {
        m_details->Require<engine::Button>(button)->SetInteractable(id > 0 && usable);
    };
    allow("ButtonSellShow", true);
    allow("ButtonItemGet", true);
    // 0 is an empty tab, which has no row to read.
    allow("ButtonItemUse", id > 0 && table.getIntById(id, "items_use") >= 0);
    // A negative value in the column means that there is nowhere to go, and the button is
    // disabled.
    allow("ButtonItemBuy", id > 0 && table.getIntById(id, "items_buy") >= 0);
    Show(m_details, "empty", id <= 0);
    Show(m_details, "PanelItemDes/held", id > 0);
    Show(m_details, "PanelPrice", id > 0);
    if (id <= 0) return uiInit();

    const engine::Node* about = m_details->Require("PanelItemDes");
    ItemLook::ShowPictures(about, "ImageItemQuality1", "ImageItemQuality1/ImageItem1", id);
    Write(about, "TextItemName1", ItemLook::Name(id));
    Write(about, "TextItemNum1", std::to_string(ItemManager::instance().getCurrentItemNum()));
    Write(about, "TextItemDes1", table.getById(id, "items_describe"));
    Write(m_details, "PanelPrice/TextItemPrice1", table.getById(id, "items_sell"));
    for (const char* text : {"TextItemName1", "TextItemNum1"}) {
        about->Require<engine::Text>(text)->SetColor(GetColor(table.getIntById(id, "items_value")));
    }
}

void ItemUiControl::uiInit() const {
    const engine::Node* about = m_details->Require("PanelItemDes");
    for (const char* text : {"TextItemName1", "TextItemNum1", "TextItemDes1"}) Write(about, text, "");
    Write(m_details, "PanelPrice/TextItemPrice1", "");
    about->Require<engine::Image>("ImageItemQuality1")->SetSprite(IconManager::Instance().GetSpriteOfColorById(0));
    // Hides the icon through its opacity; ItemLook::ShowPictures sets it back to 1 for the next
    // item.
    about->Require<engine::Image>("ImageItemQuality1/ImageItem1")->SetOpacity(0);
}

void ItemUiControl::showSell() {
    PlayClick();
    // The window fills itself from the current selection when it is enabled.
    Show(GetNode(), "ItemSellUi", true);
}

void ItemUiControl::showGet() {
    PlayClick();
    // Shown before it is filled, the order that ItemGet::setData asks for.
    Show(GetNode(), "ItemGetUi", true);
    GetNode()->Require<ItemGet>("ItemGetUi")->setData(ItemManager::instance().getCurrentItemId());
}

void ItemUiControl::itemGo(std::string_view column) const {
    PlayClick();
    // The column holds a route code: 52 opens the shop on tab 2, and 10 to 19 open the weapon
    // screen at its first gun. Other codes lead nowhere; -1 divides to 0 and matches neither.
    const int route = items::Instance().getIntById(ItemManager::instance().getCurrentItemId(), column);
    if (route / 10 == kRouteToShop) MainFunc::gotoShop(route % 10);
    if (route / 10 == kRouteToWeapons) MainFunc::gotoWeapon(0, 0);
}

}  // namespace game
