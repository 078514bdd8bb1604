/*
 * Shows one part of a gun now and at its next level, and passes upgrades on to `WeaponDataManager`
 * or the shop. Redraws of the part go through `UpdatePartInfoUI()`, which makes the manager choose
 * the part before its current and next data are read. Upgrades for gold or diamonds finish at once
 * in `Upgraded()`. The packs are only ordered from here, and take effect when the static
 * `OnceUpgradeMax()` or `AllUpgrade()` is called. `m_shown` leads those static calls back to the
 * open panel, and is null while none is enabled.
 */
#include "game/menu/weapons/WeaponPartUI.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/economy/BuyManager.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/UpgradeWidgets.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/equipment/EquipMaterItem.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/weapons/GunFacts.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using namespace Widgets;
using engine::ToText;
using Level = WeaponDataManager::ST_WEAPONPART;

// How one part is presented. `stat` is a pointer to a member, so a single row of the table picks
// the figure out of both the current and the next level.
struct PartLook {
    const char* name;
    const char* statName;
    float Level::*stat;
    bool isPercent;
};

constexpr int kPartCount = WeaponDataManager::WEAPONPARTALLNUM;
// Row order is the part number less one: part 1 is row 0. A row moved here would give a part
// another part's name and figure.
constexpr PartLook kPartLooks[kPartCount] = {
    {"Barrel", "Penetration:", &Level::m_penetrate, true},
    {"Clip", "Clip capacity:", &Level::m_size, false},
    {"Gun body", "Crit rate:", &Level::m_crit, true},
    {"Buttstock", "Rear seat force:", &Level::m_recoil, false},
    {"Optical sight", "Precision:", &Level::m_accuracy, false},
    {"Trigger", "Shooting speed:", &Level::m_rateSpeed, false},
    {"Grip", "Change speed:", &Level::m_reloadSpeed, false},
};
constexpr int kGunUpgradeLesson = 1;
constexpr int kUpgradesPerPart = 40;  ///< What a pack counts for in the activities, whatever it gained.
constexpr float kGuideDelay = 0.5f;
const engine::Vec3 kEffectPosition{-200, 35, -160};

WeaponDataManager& Guns() {
    return WeaponDataManager::instance();
}

std::string StatText(const PartLook& look, const Level& level) {
    // Percent stats are stored as fractions: 0.125 becomes "12.5%". The others are written as they
    // are.
    return look.isPercent ? engine::ToFixed(level.*look.stat * 100, 1) + "%" : ToText(level.*look.stat);
}

}  // namespace

void WeaponPartUI::Describe(engine::ComponentType<WeaponPartUI>& type) {
    type.Field("UpgradeEffectPrefab", &WeaponPartUI::UpgradeEffectPrefab);
    type.Operation("UpgradePart", &WeaponPartUI::UpgradePart);
    type.Operation("DiamondUpgrade", &WeaponPartUI::DiamondUpgrade);
    type.Operation("OnceUpgrade", &WeaponPartUI::OnceUpgrade);
    type.Operation("ClickAllButton", &WeaponPartUI::ClickAllButton);
}

void WeaponPartUI::OnCreate() {
    m_partInfo = GetNode()->Require("partInfo");
    m_upgradeBtn = m_partInfo->Require("buttonGrid/upgradeButton");
    // Created inactive, so that it can be placed before it is seen. The one instance serves every
    // upgrade.
    m_upgradeParticle = engine::InstantiateInactive(UpgradeEffectPrefab, GetNode());
    m_upgradeParticle->SetLocalPosition(kEffectPosition);
    UpgradeWidgets::WritePackPrice(GetNode()->Require("onceButton"), EN_KindType::e_OnceMaxLevel);
    UpgradeWidgets::WritePackPrice(GetNode()->Require("allButton"), EN_KindType::e_WEAPONALLMAX);

    const engine::Node* pattern = GetNode()->Require("part/grid/partItem");
    for (int part = 1; part <= kPartCount; ++part) {
        engine::Node* tile = engine::Duplicate(pattern, pattern->Parent());
        // `Tile()` finds the copies again by these names, "1" upwards.
        tile->SetName(ToText(part));
        tile->SetActive(true);
        Write(tile, "Text", kPartLooks[part - 1].name);
        // `part` is captured by value, because each button must keep its own number after the loop
        // has moved on.
        tile->Require<engine::Button>()->Clicked().Add(this, [this, part] { UpdatePartInfoUI(part); });
    }
}

void WeaponPartUI::OnEnable() {
    m_shown = this;
    // Taken over before `Refresh()`, which then sees no change of part and stays silent.
    m_part = Guns().CurPartIndex;
    // An effect cut short when the panel was last closed must not show again on opening.
    m_upgradeParticle->SetActive(false);
    GunFacts::ShowTitle(GetNode(), Guns().getWeaponId());
    Refresh();
    Listen(EventName::PLAYERDATACHANGE, &WeaponPartUI::Refresh);
    GuideCodes::SendOnceShownFor(*GetNode(), kGuideDelay, GuideCodes::Start::PartsShown);
}

// Undoes `OnEnable()`: a hidden panel neither redraws on profile changes nor receives the effect
// of a late pack, and the next `OnEnable()` can listen again without being called twice.
void WeaponPartUI::OnDisable() {
    m_shown = nullptr;
    UnlistenAll();
    Guns().ChoosePart(WeaponDataManager::Barrel);
}

// ---- Showing a part

engine::Node* WeaponPartUI::Tile(int part) const {
    return GetNode()->Require(fmt::format("part/grid/{}", part));
}

void WeaponPartUI::UpdatePartInfoUI(int part) {
    // `Refresh()` passes the part already selected, so only a real change of tile clicks.
    if (part != m_part) PlayClick();
    m_part = part;
    // Has to come before everything below, which reads `m_curPartData` and `m_nextPartData` for
    // this part.
    Guns().ChosePartByWeapon(part);

    m_partInfo->Require<engine::Image>("particon")->SetSprite(Guns().GetPartIcon(part));
    Write(m_partInfo, "nameText", kPartLooks[part - 1].name);
    Write(m_partInfo, "levelText", fmt::format("Lv.{}", Guns().m_curPartData.m_level));
    const bool isMax = Guns().IsWeaponPartMax(part);
    ShowStats(isMax);
    ShowPrices(isMax);
    ShowTiles();
}

void WeaponPartUI::ShowTiles() const {
    for (int part = 1; part <= kPartCount; ++part) {
        const engine::Node* tile = Tile(part);
        tile->Require<engine::Image>("iconImage")->SetSprite(Guns().GetPartIcon(part));
        // The last two digits of the ID are the level: an ID ending in 07 reads "Lv.7". This holds
        // for levels up to 99.
        Write(tile, "level", fmt::format("Lv.{}", Guns().GetPartTrueID(part) % 100));
        Show(tile, "selectImage", part == m_part);
        Show(tile, "UpIdentify", Guns().IsPartUp(Guns().getWeaponId(), part));
    }
}

void WeaponPartUI::ShowStats(bool isMax) const {
    const Level &now = Guns().m_curPartData, &next = Guns().m_nextPartData;
    const PartLook& look = kPartLooks[m_part - 1];
    // Fills one row. The name is used twice, for the row itself and for its image under "arrow/",
    // so both nodes must carry it.
    const auto show = [&](const std::string& name, std::string nowText, std::string nextText) {
        const engine::Node* row = m_partInfo->Require(name);
        UpgradeWidgets::ShowChange(*row->Require<engine::Text>("curText"), *row->Require<engine::Text>("nextText"),
                                   m_partInfo->Require<engine::Image>("arrow/" + name), std::move(nowText),
                                   std::move(nextText));
        // At the top level there is no next figure to compare with.
        Show(row, "nextText", !isMax);
    };
    show("level", ToText(now.m_level), ToText(next.m_level));
    show("fire", ToText(now.m_combat), ToText(next.m_combat));
    // The part's own attack bonus, which the tables raise only every seventh level: "1 » 1" is their truth, and it
    // is drawn as no gain.
    show("damage", ToText(now.m_attack), ToText(next.m_attack));
    // This row is shared by all parts: it holds whichever stat the part's table row names, and the
    // label below changes with it.
    show("accuracy", StatText(look, now), StatText(look, next));
    Write(m_partInfo, "localize/Text_4", look.statName);
    Show(m_partInfo, "arrow", !isMax);
}

void WeaponPartUI::ShowPrices(bool isMax) const {
    const Level& now = Guns().m_curPartData;
    // Red only marks the shortage. The button stays usable, and pressing it leads to the gold
    // offer in `UpgradePart()`.
    const char* colour = Guns().GoldEnough(now.m_needGold) ? "ffffff" : "ff0000";
    m_upgradeBtn->SetActive(!isMax);
    Write(m_upgradeBtn, "gold/costGoldNumber", fmt::format("<color=#{}>{}</color>", colour, now.m_needGold));
    Show(m_partInfo, "buttonGrid/diamondUpgrade", !isMax && Guns().IsShowQuickUpgrade());
    Write(m_partInfo, "buttonGrid/diamondUpgrade/numText", ToText(now.m_needDiamond));
    Write(m_partInfo, "chance", isMax ? "" : UpgradeWidgets::ChanceText(now.m_success));
    EquipMaterItem::Fill(*m_partInfo->Require("grid"), now.m_requestMaters);
    Show(m_partInfo, "grid", !isMax);
    Show(m_partInfo, "needMaters", !isMax && now.m_reqestCount > 0);
    // Below the top level exactly one of the two notes shows: a count of 0 gives "noMaters", 1 or
    // more gives "needMaters".
    Show(m_partInfo, "noMaters", !isMax && now.m_reqestCount <= 0);
    Show(m_partInfo, "max", isMax);
    // The first pack goes once the selected part is full, the second only once all parts of the
    // gun are.
    Show(GetNode(), "onceButton", !isMax);
    Show(GetNode(), "allButton", !Guns().IsWeaponPartAllMax());
}

// ---- Upgrades

void WeaponPartUI::UpgradePart() {
    // Sent before any check, so a press that is refused below also reaches the tutorial.
    GuideCodes::Send(GuideCodes::Finish::PartUpgraded);
    PlayClick();
    if (Guns().IsWeaponPartMax(m_part)) return;
    if (!Guns().CheckMater()) return UpgradeWidgets::ShowMaterialShortage();
    // Price and gold are noted before the attempt, since it may spend gold and `Refresh()` reloads
    // the part data. With a price of 500 and 600 gold, a failed roll that leaves 100 brings the
    // offer, as 100 is below 600; a refusal that leaves 600 does not.
    const int price = Guns().m_curPartData.m_needGold;
    const int gold = PlayerDataManager::GetInstance().GoldMoney();
    if (Guns().WeaponPartUpgrade(m_part)) return Upgraded(1);
    Refresh();  // A failed roll has used up materials.
    // Short of gold, or a failed roll that took it. A sale refused while nothing can be stored took nothing, and its
    // dialog is the answer.
    if (!Guns().GoldEnough(price) || PlayerDataManager::GetInstance().GoldMoney() < gold) UpgradeWidgets::OfferGold();
}

void WeaponPartUI::DiamondUpgrade() {
    PlayClick();
    if (Guns().IsWeaponPartMax(m_part) || !Guns().IsShowQuickUpgrade()) return;
    if (Guns().QuickPartUpgrade(m_part)) return Upgraded(1);
    // Only a shortage: a sale refused while nothing can be stored has its dialog.
    const int price = Guns().m_curPartData.m_needDiamond;
    // With 30 diamonds and a price of 50 the offer opens for 50, the whole price and not the
    // missing 20.
    if (PlayerDataManager::GetInstance().Diamonds() < price)
        PopUiManager::GetInstance().ShowDiamondGift(static_cast<float>(price));
}

void WeaponPartUI::OnceUpgrade() {
    PlayClick();
    GuideManager::Instance().SetGuideModeStatus(kGunUpgradeLesson);
    // Noted before the purchase starts, because `ShopBuy()` is given only the kind of pack and not
    // what it is meant for.
    BuyManager::OnceUpgrade = BuyManager::kUpgradeGunPart;
    BuyManager::GetInstance().ShopBuy(EN_KindType::e_OnceMaxLevel);
}

void WeaponPartUI::ClickAllButton() {
    PlayClick();
    BuyManager::GetInstance().ShopBuy(EN_KindType::e_WEAPONALLMAX);
}

// Works on the gun and part it is given, never on `m_part`, which may have changed since the
// order.
void WeaponPartUI::OnceUpgradeMax(int gun, int part) {
    Guns().OnceUpgradeMax(gun, part);
    Upgraded(kUpgradesPerPart);
}

void WeaponPartUI::AllUpgrade(int gun) {
    // For this pack the lesson's status is set on delivery, while `OnceUpgrade()` sets it when the
    // button is pressed.
    GuideManager::Instance().SetGuideModeStatus(kGunUpgradeLesson);
    Guns().OnceUpgradeAllMax(gun);
    // Only the effect: the level-up tune belongs to the upgrades of one part.
    Upgraded(kUpgradesPerPart * kPartCount, false);
}

void WeaponPartUI::Upgraded(int reported, bool withTune) {
    PlayerDataManager::GetInstance().initWeapenData();
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::UpgradeWeaponPart, reported);
    // The profile and the activities are served above this check, so an upgrade counts with the
    // panel closed; only the redraw, tune and effect need it open.
    if (!m_shown) return;
    m_shown->Refresh();
    if (withTune) AudioMusicManager::PlayEffectByID(GameDefine::UI_levelup_wpn);
    UpgradeWidgets::PlayEffect(*m_shown->m_upgradeParticle);
}

}  // namespace game
