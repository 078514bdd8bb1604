/*
 * Gives each HUD component type a name in the engine's component registry and adds the label
 * layout to the frame loop. It creates no component itself; it only makes the types known by name.
 * The names are plain strings, tied to their classes by nothing but these lines.
 */
#include "game/hud/HudComponents.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/CountDownView.h"
#include "game/hud/CrosshairColorChange.h"
#include "game/hud/FeatureUI.h"
#include "game/hud/FireCrosshairEffect.h"
#include "game/hud/PausePanel.h"
#include "game/hud/SteadySize.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/AddHpButton.h"
#include "game/hud/controls/ChangeWeapon.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/DirectionButtonPress.h"
#include "game/hud/controls/FireButtonPress.h"
#include "game/hud/controls/Joystick.h"
#include "game/hud/controls/KeyHint.h"
#include "game/hud/controls/LockCue.h"
#include "game/hud/controls/MakeWay.h"
#include "game/hud/controls/SceneUIManager.h"
#include "game/hud/controls/SpecialBulletButtonPress.h"
#include "game/hud/enemies/BossUIMgr.h"
#include "game/hud/enemies/CommboStatus.h"
#include "game/hud/enemies/EnemyLevelTips.h"
#include "game/hud/enemies/HitHand.h"
#include "game/hud/enemies/KillEffects.h"
#include "game/hud/enemies/NamePlate.h"
#include "game/hud/enemies/ScanEnemyUI.h"
#include "game/hud/enemies/WorldLabels.h"
#include "game/hud/status/HPProgressUpdate.h"
#include "game/hud/status/HurtEffects.h"
#include "game/hud/status/PlayTimeCount.h"
#include "game/hud/status/ThreatEffects.h"

namespace game {

using namespace engine;

// A new HUD component needs its header included above and a line here. Each name is spelled
// exactly as its class, odd spellings such as CommboStatus and WaringEffect included. Renaming a
// class does not change its string, and changing the string changes the name under which the type
// is found.
void RegisterHudComponents() {
    Register<BattleUIManager>("BattleUIManager");
    Register<CountDownView>("CountDownView");
    Register<CrosshairColorChange>("CrosshairColorChange");
    Register<FeatureUI>("FeatureUI");
    Register<FireCrosshairEffect>("FireCrosshairEffect");
    Register<SteadySize>("SteadySize");
    // This type, PauseMissionManager and PauseSliderManager are all declared in PausePanel.h, so
    // they have no headers of their own in the list above.
    Register<ActiveStateToggler>("ActiveStateToggler");
    Register<PauseMissionManager>("PauseMissionManager");
    Register<PauseSliderManager>("PauseSliderManager");

    Register<AddBulletButtonPress>("AddBulletButtonPress");
    Register<AddHpButton>("AddHpButton");
    Register<ChangeWeapon>("ChangeWeapon");
    Register<CrouchButtonPress>("CrouchButtonPress");
    Register<FireButtonPress>("FireButtonPress");
    Register<Joystick>("Joystick");
    Register<KeyHint>("KeyHint");
    Register<LockCue>("LockCue");
    Register<LockCueMask>("LockCueMask");
    Register<LeftDirectionButtonPress>("LeftDirectionButtonPress");
    Register<RightDirectionButtonPress>("RightDirectionButtonPress");
    Register<SceneUIManager>("SceneUIManager");
    Register<SpecialBulletButtonPress>("SpecialBulletButtonPress");

    Register<HPProgressUpdate>("HPProgressUpdate");
    Register<PlayerHitEffect>("PlayerHitEffect");
    Register<PlayerHitTips>("PlayerHitTips");
    Register<PlayerHurtEffect>("PlayerHurtEffect");
    Register<PlayTimeCount>("PlayTimeCount");
    Register<WaringEffect>("WaringEffect");
    Register<ZombiAttackEffect>("ZombiAttackEffect");

    Register<BossKingBlood>("BossKingBlood");
    Register<BossUIMgr>("BossUIMgr");
    Register<CommboStatus>("CommboStatus");
    Register<EnemyLevelTips>("EnemyLevelTips");
    Register<MakeWay>("MakeWay");
    Register<HitDeadEffect>("HitDeadEffect");
    Register<HitHand>("HitHand");
    Register<HitHeadEffect>("HitHeadEffect");
    Register<NamePlate>("NamePlate");
    Register<ScanEnemyUI>("ScanEnemyUI");

    // WorldLabels is not registered as a component here: its Arrange is handed over as a function,
    // without being called, for the loop to run in the Present phase.
    FrameLoop::AddSystem(Phase::Present, WorldLabels::Arrange);
}

}  // namespace game
