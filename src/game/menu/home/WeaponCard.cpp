/*
 * Shows the carried guns as cards and opens the weapon screen or the shop when one is clicked. A
 * card and both click handlers hold a slot number, and CarriedIn turns it into one value for gun
 * and level, from which the rest is worked out. Cards redraw at each PLAYERDATACHANGE; the click
 * handlers read the slot afresh at every click.
 */
#include "game/menu/home/WeaponCard.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/weapons/GunFacts.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using namespace Widgets;

// The star nodes are numbered from 0, so six stars mean ImageStar0 to ImageStar5.
constexpr int kStarCount = 6;
constexpr int kEmptySlotWordRow = 64;

/// Gun id * 1000 + level; below 1000 for an empty slot.
int CarriedIn(int slot) {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    if (slot == 1) return profile.GetSecondWeaponIDs();
    if (slot == 2) return profile.GetThirdWeaponIDs();
    // Slot 0 and any number other than 1 or 2 fall back to the first gun.
    return profile.GetFirstWeaponIDs();
}

/// False when the slot is empty.
bool OpenGunIn(int slot) {
    // The last two digits of the gun id are its place in the family, from 1: 1103005 gives 1103,
    // then 3, and the weapon screen gets position 2. An empty slot, below 1000, gives 0.
    const int numberInFamily = CarriedIn(slot) / 1000 % 100;
    if (numberInFamily > 0) MainFunc::gotoWeapon(slot, numberInFamily - 1);
    return numberInFamily > 0;
}

}  // namespace

void MainWeaponData::Describe(engine::ComponentType<MainWeaponData>& type) {
    type.Field("m_weaponIndexId", &MainWeaponData::m_weaponIndexId);
}

void MainWeaponData::OnCreate() {
    Write(GetNode(), "goodName", "");
    GetNode()->Require<engine::Text>("lvText")->SetEnabled(false);
    // A pack bought on the main menu can fill a slot.
    Listen(EventName::PLAYERDATACHANGE, &MainWeaponData::UpdateUi);
}

void MainWeaponData::UpdateUi() {
    const engine::Node* card = GetNode();
    const int carried = CarriedIn(m_weaponIndexId);
    // For 1103005 the gun is 1103 and the remainder 5 is its level, shown as "Lv.5". A value below
    // 1000 makes the gun 0, which marks the slot as empty.
    const int gun = carried / 1000;
    const bool hasGun = gun > 0;
    const CSVReader& guns = wpnConfig::Instance();

    // Only the second and third slots can be empty; the first card leaves its cover and word as they are.
    const bool coversEmptySlot = m_weaponIndexId == 1 || m_weaponIndexId == 2;
    Show(card, "PanelCover", coversEmptySlot && !hasGun);
    if (coversEmptySlot) {
        Write(card, "PanelCover/TextNoWeapon2", hasGun ? "" : language::Instance().get(kEmptySlotWordRow, "word"));
    }
    Write(card, "gunName", hasGun ? guns.getById(gun, "wpn_name") : "");
    Write(card, "lvText", hasGun ? fmt::format("Lv.{}", carried % 1000) : "");
    Write(card, "TextWpower2", hasGun ? engine::ToText(GunFacts::CombatPower(gun)) : "");
    // A count of 0 puts out every star, so an emptied slot keeps none from its last gun.
    ShowStars(hasGun ? guns.getIntById(gun, "highest_star") : 0);

    auto* picture = card->Require<engine::Image>("goodIcon");
    picture->SetEnabled(hasGun);
    // The remaining lines look up a picture by gun id, and an empty slot has none.
    if (!hasGun) return;
    picture->SetSprite(IconManager::Instance().GetSpriteByImgName(guns.getById(gun, "wpn_config")));
    picture->SetNativeSize();
}

void MainWeaponData::ShowStars(int count) const {
    // Stars past the count are switched off as well, so a card can go down as well as up; a count
    // above six simply lights all six.
    for (int star = 0; star < kStarCount; ++star) {
        GetNode()->Require<engine::Image>(fmt::format("ImageStar/ImageStar{}", star))->SetEnabled(star < count);
    }
}

void MainWeaponLevelUp::Describe(engine::ComponentType<MainWeaponLevelUp>& type) {
    type.Field("m_index", &MainWeaponLevelUp::m_index);
}

void MainWeaponLevelUp::OnClick(const engine::PointerEvent&) {
    PlayClick();
    GuideCodes::Send(GuideCodes::Finish::WeaponsOpened);
    // The result is left aside: an empty slot opens no weapon screen, yet the event below is still
    // sent.
    OpenGunIn(m_index);
    engine::EventBus::Send(EventName::EXITEQUIPMODEL);
}

void MianWeaponSwitch::Describe(engine::ComponentType<MianWeaponSwitch>& type) {
    type.Field("m_index", &MianWeaponSwitch::m_index);
}

void MianWeaponSwitch::OnClick(const engine::PointerEvent&) {
    PlayClick();
    // Here an empty slot leads to the weapon page of the shop, unlike in MainWeaponLevelUp.
    if (!OpenGunIn(m_index)) MainFunc::gotoShop(static_cast<int>(GameDefine::EN_GoodType::GoodWeapen));
    engine::EventBus::Send(EventName::EXITEQUIPMODEL);
}

}  // namespace game
