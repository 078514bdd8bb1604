/*
 * Binds the menu's component classes to text names through one function and one kind of call. Each
 * line pairs a class, which the compiler checks, with a string, which it does not. The function
 * keeps no state and does nothing but register, so it has to run before anything asks the engine
 * for one of these components by name. The calls are grouped by the area of the menus that they
 * serve, in alphabetical order within a group.
 */
#include "game/menu/MenuComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/menu/bag/ItemGet.h"
#include "game/menu/bag/ItemSell.h"
#include "game/menu/bag/ItemSingleControl.h"
#include "game/menu/bag/ItemUiControl.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/equipment/EquipMaterItem.h"
#include "game/menu/home/EnterGame.h"
#include "game/menu/home/HeroLoadout.h"
#include "game/menu/home/MainUiControl.h"
#include "game/menu/home/MainUiTop.h"
#include "game/menu/home/PlayerDetail.h"
#include "game/menu/home/SelectModeUI.h"
#include "game/menu/home/SwitchManager.h"
#include "game/menu/home/WeaponCard.h"
#include "game/menu/map/InfoBoardManager.h"
#include "game/menu/map/ItemChooseManager.h"
#include "game/menu/map/LevelCanvasManager.h"
#include "game/menu/map/LevelManager.h"
#include "game/menu/map/Pager.h"
#include "game/menu/map/ReachWindowEdge.h"
#include "game/menu/map/StartBattle.h"
#include "game/menu/navigation/AnimationPosition.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/navigation/MainSceneControl.h"
#include "game/menu/navigation/MenuBack.h"
#include "game/menu/navigation/RoleUI.h"
#include "game/menu/popups/AwardItem.h"
#include "game/menu/popups/Notices.h"
#include "game/menu/popups/PlayLvUp.h"
#include "game/menu/popups/PopUpBoard.h"
#include "game/menu/tutorial/CloseUpManager.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/Level15BoosAk.h"
#include "game/menu/tutorial/Level3SkillGuid.h"
#include "game/menu/tutorial/TextPopEffect.h"
#include "game/menu/views/GunView.h"
#include "game/menu/views/HeroView.h"
#include "game/menu/weapons/ClassicWeaponPanel.h"
#include "game/menu/weapons/WeaponCanvasUI.h"
#include "game/menu/weapons/WeaponControls.h"
#include "game/menu/weapons/WeaponPartUI.h"

namespace game {

// A new component needs a line here and its header above. Each string repeats the class name
// letter for letter, odd spellings such as MianWeaponSwitch, LevelScollManager and SelfRotataion
// included. Changing a string changes the registered name, so whatever refers to the old name has
// to change with it; renaming only the class leaves the name as it was.
void RegisterMenuComponents() {
    using engine::Register;

    Register<AnimationPosition>("AnimationPosition");
    Register<MainFunc>("MainFunc");
    Register<MainSceneControl>("MainSceneControl");
    Register<MenuBack>("MenuBack");
    Register<RoleUI>("RoleUI");

    // Some classes here, such as MainWeaponData and MianWeaponSwitch, have no header of their own
    // name above; they come in through one of the other headers.
    Register<ChangeFunc>("ChangeFunc");
    Register<EnterGame>("EnterGame");
    Register<HeroLoadout>("HeroLoadout");
    Register<MainUiControl>("MainUiControl");
    Register<MainUiTop>("MainUiTop");
    Register<MainWeaponData>("MainWeaponData");
    Register<MainWeaponLevelUp>("MainWeaponLevelUp");
    Register<MianWeaponSwitch>("MianWeaponSwitch");
    Register<PlayerDetail>("PlayerDetail");
    Register<SelectModeUI>("SelectModeUI");
    Register<SwitchManager>("SwitchManager");

    Register<DirectionButtonEvent>("DirectionButtonEvent");
    Register<EnterChoose>("EnterChoose");
    Register<InfoBoardManager>("InfoBoardManager");
    Register<ItemChooseManager>("ItemChooseManager");
    Register<LevelCanvasManager>("LevelCanvasManager");
    Register<LevelManager>("LevelManager");
    Register<LevelPointManager>("LevelPointManager");
    Register<LevelScollManager>("LevelScollManager");
    Register<NextLevelManager>("NextLevelManager");
    Register<ReachWindowEdge>("ReachWindowEdge");
    Register<StartBattle>("StartBattle");

    // None of these names matches a header above. They come in through others, so an include that
    // looks unused may be the one that declares them.
    Register<DrogController>("DrogController");
    Register<DrogWeaponController>("DrogWeaponController");
    Register<SelfRotataion>("SelfRotataion");
    Register<UIPlayerController>("UIPlayerController");
    Register<UIPlayercameracontroller>("UIPlayercameracontroller");
    Register<UIWeaponController>("UIWeaponController");

    Register<CloseUpManager>("CloseUpManager");
    Register<GuideEffectManager>("GuideEffectManager");
    Register<Level15BoosAk>("Level15BoosAk");
    Register<Level3SkillGuid>("Level3SkillGuid");
    Register<WeaponCanvasUI>("WeaponCanvasUI");
    Register<WeaponChange>("WeaponChange");
    Register<WeaponCompare>("WeaponCompare");
    Register<WeaponDataSingle>("WeaponDataSingle");
    Register<WeaponMainUi>("WeaponMainUi");
    Register<WeaponPartUI>("WeaponPartUI");
    Register<WeaponchangeType>("WeaponchangeType");
    Register<WeponEquip>("WeponEquip");
    Register<WeponLevelUp>("WeponLevelUp");

    Register<EquipManager>("EquipManager");
    Register<EquipMaterItem>("EquipMaterItem");
    Register<ItemBuy>("ItemBuy");
    Register<ItemGet>("ItemGet");
    Register<ItemSell>("ItemSell");
    Register<ItemSingleControl>("ItemSingleControl");
    Register<ItemSingleGet>("ItemSingleGet");
    Register<ItemUiControl>("ItemUiControl");
    Register<ItemUse>("ItemUse");

    Register<AgeView>("AgeView");
    Register<AwardItem>("AwardItem");
    Register<DialogBoard>("DialogBoard");
    Register<NetErrorBoard>("NetErrorBoard");
    Register<PlayLvUp>("PlayLvUp");
    // PopUiManager searches a new pop-up for this component to decide which nodes get a halo.
    Register<PopUpBoard>("PopUpBoard");
    Register<PrivacyView>("PrivacyView");
    // Registered with the pop-ups, although its header lies under tutorial.
    Register<TextPopEffect>("TextPopEffect");
}

}  // namespace game
