/*
 * Answers whether an interface is locked by comparing its id with the tutorial's current cell, and
 * unlocks controls by finding them by name in the scene. The object holds no state: an unlock
 * changes the nodes that are present now and is not remembered here, so it does not alter what the
 * lock queries answer. unLockUIButton routes the two unlocks that come with an item to their own
 * methods and the rest to UnlockControl.
 */
#include "game/menu/tutorial/LevelLockManager.h"

#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/AddHpButton.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/DirectionButtonPress.h"
#include "game/hud/controls/FireButtonPress.h"
#include "game/hud/controls/Joystick.h"
#include "game/hud/controls/SpecialBulletButtonPress.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/gear/SpecialBulletItem.h"
#include "game/profile/items/ItemManager.h"

namespace game {

using engine::EventBus::Send;

namespace {

// The unlocks that come with an item.
constexpr int kAirstrike = 16;
constexpr int kSpecialAmmo = 17;

template <class Control>
Control* FindControl(const char* name) {
    // Null when the scene has no such node, so the callers pass over a control that this scene
    // lacks.
    const engine::Node* node = engine::Scene::Find(name);
    return node ? node->Get<Control>() : nullptr;
}

template <class Control>
void SetStatus(const char* name, bool isShow = true) {
    if (Control* control = FindControl<Control>(name)) control->SetButtonStatus(isShow);
}

void UnshadeBoardEntry(int entry) {
    // Unlock 7 passes 4, which gives the path "itemChooseBoard_4/greyShader". The entry is opened
    // by switching off the shade over it, not by changing a button.
    engine::Node* shade = engine::Scene::Find("itemChooseBoard_" + std::to_string(entry) + "/greyShader");
    if (shade) shade->SetActive(false);
}

}  // namespace

LevelLockManager& LevelLockManager::Instance() {
    static LevelLockManager instance;
    return instance;
}

bool LevelLockManager::GetInterfaceIsLock(int interfaceType) const {
    // The endless mode is open from the start, and cannot be played without aiming and firing.
    constexpr int kBasics = 1;
    // Only ids up to 1 pass here; in the endless mode id 2 still goes through the tutorial's test
    // below.
    if (interfaceType <= kBasics && GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) return false;

    const GuideManager& tutorial = GuideManager::Instance();
    // With `unlock_UI` at 5, id 5 is open and id 6 is locked. Once the tutorial is over, nothing
    // is.
    return !tutorial.IsOver() && tutorial.Cell("unlock_UI") < interfaceType;
}

// Beyond the unlock of interface 11, such pop-ups also wait while a lesson of the menus is still to be done: the gear
// lesson and the closing words come after that unlock, and an offer opened at launch over them covered the control
// that the lesson points at.
bool LevelLockManager::AreOffersHeld() const {
    constexpr int kOffersLockId = 11;
    if (GetInterfaceIsLock(kOffersLockId)) return true;
    const GuideManager& tutorial = GuideManager::Instance();
    // The last test lets offers through on a menu step that reports that it never starts, which
    // would otherwise hold them back for as long as it stays current.
    return !tutorial.IsOver() && tutorial.IsMenuStep() && !tutorial.NeverStarts();
}

bool LevelLockManager::unLockUIButton(int startUI, bool withGift) {
    if (startUI == kAirstrike) return UnlockAirstrike(withGift);
    if (startUI == kSpecialAmmo) return UnlockSpecialBullets(withGift);
    UnlockControl(startUI);
    return false;
}

void LevelLockManager::UnlockControl(int startUI) {
    // Unlock 11 has no case and changes nothing here; the 11 in AreOffersHeld is a lock id. 16 and
    // 17 are taken out by unLockUIButton before this.
    switch (startUI) {
        case 1:
            return SetStatus<Joystick>("joyStickControl");
        case 2:
            return SetStatus<FireButtonPress>("fireButton");
        case 3:
            return SetStatus<CrouchButtonPress>("crouchButton");
        case 4:
            return SetStatus<AddBulletButtonPress>("addBulletButton");
        case 5:
            return SetStatus<RightDirectionButtonPress>("rightDirection");
        case 6:
            return SetStatus<LeftDirectionButtonPress>("leftDirection");
        case 7:
            return UnshadeBoardEntry(4);
        case 8:
            return SetStatus<ThrowGrenades>("item_2");
        case 9:
            return setMedikitButton(true);
        case 10:
            return setBazookaButton(true);
        case 12:
            return UnshadeBoardEntry(2);
        case 13:
            return UnshadeBoardEntry(3);
        case 14:
            return UnshadeBoardEntry(1);
        default:
            return;
    }
}

bool LevelLockManager::UnlockAirstrike(bool withGift) {
    constexpr int kAirstrikeItem = 901;
    // Added before the events go out, so a listener that looks up the count finds the new item.
    // The events are sent without a gift too, as the control has to appear either way.
    if (withGift) ItemManager::instance().AddItem(kAirstrikeItem, 1);
    Send(EventName::PLAYSKILLUPDATE);
    Send(EventName::SHOW_BIG_SKILL);
    return withGift;
}

// Outside a battle there is no gun to load.
bool LevelLockManager::UnlockSpecialBullets(bool withGift) {
    const PlayerData* player = engine::EventBus::Ask(EventName::GETPLAYERDATA);
    if (!player) return false;
    // Which item is given depends on the player's present weapon, so without player data the
    // method has already left with nothing given, shown or sent.
    if (withGift) ItemManager::instance().AddItem(player->WeaponData()->BulletItem()->item_ID, 1);
    setReloadSpecialBullet(true);
    Send(EventName::UPDATESPECIALBULLET);
    return withGift;
}

void LevelLockManager::setReloadSpecialBullet(bool isShow) {
    // This button is shown through SetIsVisiable, not the SetButtonStatus that SetStatus calls, so
    // it needs its own lookup and null check.
    if (auto* button = FindControl<SpecialBulletButtonPress>("ReloadSpecialBullet")) button->SetIsVisiable(isShow);
}

void LevelLockManager::setMedikitButton(bool isShow) {
    SetStatus<AddHpButton>("item_3", isShow);
}

void LevelLockManager::setBazookaButton(bool isShow) {
    // The same component class serves "item_2" in unlock 8; only the node's name tells the two
    // buttons apart.
    SetStatus<ThrowGrenades>("item_1", isShow);
}

}  // namespace game
