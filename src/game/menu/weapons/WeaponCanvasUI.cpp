/*
 * Runs the weapon screen: the info panel, the parts panel, the window that tells where an item
 * comes from, and the 3D gun on the turntable. SetUiData redraws the info panel from
 * WeaponDataManager when the screen is shown and on WEAPONUIREFRESH and PLAYERDATACHANGE, and
 * swaps the model only for a different gun. The operations hand their work to the managers and do
 * not redraw by themselves. OnCreate must come first, since the other methods use the nodes it
 * finds.
 */
#include "game/menu/weapons/WeaponCanvasUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/Model.h"
#include "engine/base/Strings.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/GlobalData.h"
#include "game/core/Layers.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemGet.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/views/GunView.h"
#include "game/menu/weapons/GunFacts.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using namespace Widgets;

constexpr float kGuideDelay = 1;

WeaponDataManager& Guns() {
    return WeaponDataManager::instance();
}

EN_KindType PackOf(int gun) {
    return static_cast<EN_KindType>(wpnConfig::Instance().getIntById(gun, "wpn_shop_ID"));
}

/// The note that says where a gun comes from; empty for those that this screen sells.
std::string_view SourceOf(int gun) {
    // The notes must equal the names of the nodes under "special", because ShowOwnership picks the
    // note by comparing the two. Giving a gun a note here also takes away its buy button.
    switch (gun) {
        case 1102:
            return "pay";
        case 1105:
            return "xinbin";
        case 1106:
        case 1306:
            return "wujin";
        case 1301:
            return "sign";
        default:
            return {};
    }
}

/// The most that any gun of the shown family reaches.
float FamilyBest(const GunFacts::Stat& stat) {
    // Relies on a family's ids being consecutive: gun 1103 at index 2 puts the first at 1101, and
    // the loop runs on from there over WEAPONNUM guns.
    const int first = Guns().getWeaponId() - Guns().m_currentUiWeapon;
    float best = 0;
    for (int i = 0; i < WeaponDataManager::WEAPONNUM; ++i)
        best = std::max(best, GunFacts::Value(first + i, stat, true));
    return best;
}

}  // namespace

void WeaponCanvasUI::Describe(engine::ComponentType<WeaponCanvasUI>& type) {
    type.Field("m_gunLength", &WeaponCanvasUI::m_gunLength);
    type.Operation("CompareLeve", &WeaponCanvasUI::CompareLeve);
    type.Operation("CompareMax", &WeaponCanvasUI::CompareMax);
    type.Operation("DressWeapon", &WeaponCanvasUI::DressWeapon);
    type.Operation("BuyWeapon", &WeaponCanvasUI::BuyWeapon);
    type.Operation("UpgradeWeapon", &WeaponCanvasUI::UpgradeWeapon);
    type.Operation("LookWeapon", &WeaponCanvasUI::LookWeapon);
}

void WeaponCanvasUI::OnCreate() {
    m_weaponInfoGo = GetNode()->Require("weaponInfoPanel");
    m_weaponUpgradeGo = GetNode()->Require("weaponUpgradePanel");
    m_upgradeWeapon = m_weaponInfoGo->Require("upgrade/upgradeButton");
    m_itemGetGo = GetNode()->Require("ItemGetUi");
    m_gunModel = engine::Scene::Find("turntable/gun");
    // Brings back the gun that ShowItemSourceOfGet hid.
    m_itemGetGo->Require<engine::Button>("Panel/Button")->Clicked().Add(this, [this] { m_gunModel->SetActive(true); });
}

void WeaponCanvasUI::OnEnable() {
    // The screen may have been left with the item window open and the gun hidden, so both are
    // reset before anything is drawn.
    m_gunModel->SetActive(true);
    m_itemGetGo->SetActive(false);
    ShowParts(false);
    SetUiData();
    ListenOn(GetNode(), EventName::MAINMENUBACK, &WeaponCanvasUI::backFromWeapon);
    Listen(EventName::WEAPONUIREFRESH, &WeaponCanvasUI::SetUiData);
    Listen(EventName::PLAYERDATACHANGE, &WeaponCanvasUI::SetUiData);
    Listen(EventName::ITEMSOURCEOFGETOPEN, &WeaponCanvasUI::ShowItemSourceOfGet);
    GuideCodes::SendOnceShownFor(*GetNode(), kGuideDelay, GuideCodes::Start::WeaponsShown);

    // With the flag set the screen opens straight on the parts. The guide is then sent the same
    // step as from UpgradeWeapon, as the button was not pressed.
    if (!GlobalData::m_exitToWeapon) return;
    GuideCodes::Send(GuideCodes::Finish::PartsOpened);
    ShowParts(true);
}

void WeaponCanvasUI::OnDisable() {
    UnlistenAll();
    PlayerDataManager::GetInstance().initWeapenData();
}

void WeaponCanvasUI::OnLateFrame() {
    // Guns differ in length and the turntable in scale, so the stand makes up for both and centres the gun.
    const auto* body = m_gun ? m_gun->GetInChildren<engine::MeshRenderer>() : nullptr;
    // There is nothing to fit until a gun with a mesh stands on the turntable.
    if (!body) return;
    const engine::Mesh& mesh = *body->GetMesh();
    // Length is measured along the mesh's z axis, and dividing by the turntable's scale cancels it
    // out: with m_gunLength 10, a mesh 2 long and a turntable scale of 5, the stand gets 1, and 2
    // * 1 * 5 is 10 again. Working this out each frame picks up a rescaled turntable without an
    // event.
    const float scale = m_gunLength / (mesh.boundsMax.z - mesh.boundsMin.z) / m_gunModel->Parent()->LocalScale().x;
    m_gunModel->SetLocalScale(engine::Vec3(scale));
    // Half the sum of the bounds is the mesh's centre; scaled, rotated like the stand and negated,
    // it brings that centre to the turntable's origin. Bounds from -1 to 3 at scale 2 give a shift
    // of -2 along that axis.
    m_gunModel->SetLocalPosition(m_gunModel->LocalRotation() * (mesh.boundsMin + mesh.boundsMax) * (-scale / 2));
}

void WeaponCanvasUI::SetUiData() {
    // A refresh for the same gun, such as a change of compare mode, must not rebuild the model,
    // because ShowModel would also throw away the angle the player has turned it to.
    if (m_weaponID != Guns().getWeaponId()) {
        m_weaponID = Guns().getWeaponId();
        ShowModel();
    }
    GunFacts::ShowTitle(m_weaponInfoGo, m_weaponID);
    Write(m_weaponInfoGo, "introduce/weaponText", wpnConfig::Instance().getById(m_weaponID, "wpn_introduce"));
    Write(m_weaponInfoGo, "page", fmt::format("{} / {}", Guns().m_currentUiWeapon + 1, WeaponDataManager::WEAPONNUM));

    const bool atMax = Guns().m_compareModel == WeaponDataManager::WEAPONCOMPAREMAX;
    // Set silently because these only mirror the mode; the toggles' own handlers would play a
    // click and set the mode once more.
    m_weaponInfoGo->Require<engine::Toggle>("vs/curToggle")->SetOnSilently(!atMax);
    m_weaponInfoGo->Require<engine::Toggle>("vs/maxToggle")->SetOnSilently(atMax);
    ShowStats(atMax);
    ShowOwnership();
}

void WeaponCanvasUI::ShowModel() {
    // The old gun goes at once, so that two models do not share the stand.
    if (m_gun) m_gun->DestroyNow();
    m_gun = engine::Instantiate("items/" + wpnConfig::Instance().getById(m_weaponID, "wpn_model"), m_gunModel);
    m_gun->SetLayerRecursively(Layers::Enemy);
    // A new gun starts from the side view, not from the angle the last one was left at. The
    // controller sits on the stand's parent.
    m_gunModel->Parent()->Require<UIWeaponController>()->TurnSideOn();
}

void WeaponCanvasUI::ShowStats(bool atMax) const {
    Write(m_weaponInfoGo, "info/fireText", engine::ToText(GunFacts::CombatPower(m_weaponID, atMax)));
    for (const GunFacts::Stat& stat : GunFacts::kStats) {
        const engine::Node* row = m_weaponInfoGo->Require("stats")->Find(stat.column);
        // Rows are named after the stat's column, and a stat without a row in the panel is passed
        // over.
        if (!row) continue;
        const float value = GunFacts::Value(m_weaponID, stat, atMax);
        // Rounds the text to two decimals, 3.14159 to 3.14; the bar below uses the exact value.
        const float rounded = std::round(value * 100) / 100;
        Write(row, "value", stat.isPercent ? engine::ToFixed(value * 100, 1) + "%" : engine::ToText(rounded));
        // The bar compares within the family: 60 where the best gun reaches 120 with top parts
        // fills half, even when this gun can go no higher.
        row->Require<engine::Image>("bar/Fill")->SetFillAmount(value / FamilyBest(stat));
    }
}

void WeaponCanvasUI::ShowOwnership() const {
    const bool isOwned = !Guns().weaponIsLocked();
    const bool isCarried = PlayerDataManager::GetInstance().IsEquipedWeapon(Guns().getCurrentWeaponWithLevelId());
    m_upgradeWeapon->SetActive(isOwned);
    Show(m_upgradeWeapon, "redTip", Guns().IsWeaponUp(m_weaponID));
    Show(m_weaponInfoGo, "dress/dressButton", isOwned && !isCarried);
    Show(m_weaponInfoGo, "dress/dressedImage", isOwned && isCarried);

    const std::string_view source = SourceOf(m_weaponID);
    const float price = BuyManager::GetInstance().GetKindsById(PackOf(m_weaponID)).goodPrice;
    Show(m_weaponInfoGo, "nohave/nohaveImage", !isOwned);
    // A gun with a note is obtained elsewhere, so only one without a note can be bought here.
    Show(m_weaponInfoGo, "nohave/buyButton", !isOwned && source.empty());
    // As the shop does: the discounted price unrounded, although the purchase takes it rounded down.
    const float shown = BuyManager::ShownDiamondPrice(price);
    Write(m_weaponInfoGo, "nohave/buyButton/diamond/numText", engine::ToText(shown));
    // Goes through all the notes, so that the one left from the previous gun is hidden too. An
    // owned gun shows none.
    for (engine::Node* note : m_weaponInfoGo->Require("special")->Children()) {
        note->SetActive(!isOwned && note->Name() == source);
    }
}

void WeaponCanvasUI::CompareLeve(bool isOn) {
    // Switching turns one toggle off and the other on; acting only on the one turned on gives a
    // single click and a single change of mode.
    if (!isOn) return;
    PlayClick();
    Guns().weaponChangeCompareMode(WeaponDataManager::WEAPONCOMPARELEVEL);
}

void WeaponCanvasUI::CompareMax(bool isOn) {
    if (!isOn) return;
    PlayClick();
    Guns().weaponChangeCompareMode(WeaponDataManager::WEAPONCOMPAREMAX);
}

void WeaponCanvasUI::DressWeapon() {
    PlayClick();
    Guns().weponEquip();
}

void WeaponCanvasUI::BuyWeapon() {
    PlayClick();
    // Buys the pack of the gun last drawn by SetUiData, the same one whose price is on the button.
    BuyManager::GetInstance().GoodBuy(PackOf(m_weaponID));
}

void WeaponCanvasUI::UpgradeWeapon() {
    GuideCodes::Send(GuideCodes::Finish::PartsOpened);
    PlayClick();
    ShowParts(true);
}

void WeaponCanvasUI::LookWeapon() {
    WeaponDataManager::CL_WEAPONINFO& gun = *Guns().m_curUiWeapon;
    // Only a new gun becomes seen. Other states are left alone, and looking again does not save
    // again.
    if (gun.m_obtainState != gun.New) return;
    gun.m_obtainState = gun.Seen;
    Guns().saveWeaponData();
}

void WeaponCanvasUI::ShowParts(bool shown) {
    // The two panels exclude each other, and backFromWeapon relies on this to tell where the
    // player is.
    m_weaponUpgradeGo->SetActive(shown);
    m_weaponInfoGo->SetActive(!shown);
}

void WeaponCanvasUI::backFromWeapon() {
    // Going back takes two steps: from the parts to the info panel, and only from there out of the
    // screen.
    if (!m_weaponUpgradeGo->IsActiveSelf()) return MainFunc::back();
    ShowParts(false);
    // The parts may have changed in the meantime, so the figures are drawn afresh.
    SetUiData();
}

void WeaponCanvasUI::ShowItemSourceOfGet(int itemId) {
    m_itemGetGo->SetActive(true);
    // The gun stays hidden while the window is open; its button or the next OnEnable shows it
    // again.
    m_gunModel->SetActive(false);
    m_itemGetGo->Require<ItemGet>()->setData(itemId);
}

}  // namespace game
