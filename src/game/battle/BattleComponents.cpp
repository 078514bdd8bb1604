/*
 * Registers the battle's component classes with the engine, each under a string name. The names
 * equal the class names letter for letter, odd spellings included, and they are separate from the
 * C++ identifiers: renaming a class leaves its string as it was, and changing a string changes the
 * name that scenes and templates have to use.
 */
#include "game/battle/BattleComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/BattleGroundCenter.h"
#include "game/battle/MercenaryData.h"
#include "game/battle/boards/FailBoardManager.h"
#include "game/battle/boards/ReBornManager.h"
#include "game/battle/boards/RsetScene.h"
#include "game/battle/boards/SceneUI.h"
#include "game/battle/boards/SucessBoardManager.h"
#include "game/battle/boards/SucessBoardManager2.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/DamageHandler.h"
#include "game/battle/damage/DebufDamage.h"
#include "game/battle/damage/Explosion.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/damage/SimpleDamage.h"
#include "game/battle/drops/DropItemHandle.h"
#include "game/battle/effects/BufferEffect.h"
#include "game/battle/effects/BulletEffect.h"
#include "game/battle/effects/EffectOnBoss.h"
#include "game/battle/effects/EffectOnEnemy.h"
#include "game/battle/effects/EffectOnRole.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/battle/effects/MuzzleFireOwer.h"
#include "game/battle/effects/MuzzleFlashOwer.h"
#include "game/battle/effects/RectangleWarn.h"
#include "game/battle/effects/SimpleBullet.h"
#include "game/battle/rules/BombModel.h"
#include "game/battle/rules/EndlessCalculation.h"

namespace game {

void RegisterBattleComponents() {
    // A new battle component needs its header included above and a line in this function, since
    // the type must be complete here.
    engine::Register<HitPoint>("HitPoint");
    engine::Register<BodyPoint>("BodyPoint");
    engine::Register<DamageHandler>("DamageHandler");
    engine::Register<SimpleDamage>("SimpleDamage");
    engine::Register<DebufDamage>("DebufDamage");
    engine::Register<Explosion>("Explosion");
    engine::Register<BombModel>("BombModel");
    engine::Register<BattleGroundCenter>("BattleGroundCenter");
    engine::Register<EndlessCalculation>("EndlessCalculation");
    engine::Register<DropItemHandle>("DropItemHandle");
    engine::Register<MercenaryData>("MercenaryData");

    // The boards. `ExperienceBar` and the `BoardParts` functions are missing on purpose of their
    // kind: the one is a plain class and the others are free functions, so neither is a component.
    engine::Register<SucessBoardManager>("SucessBoardManager");
    engine::Register<SucessBoardManager2>("SucessBoardManager2");
    engine::Register<FailBoardManager>("FailBoardManager");
    // This class also has a static `Describe`, which offers its `ClickButton` operation by name.
    engine::Register<ReBornManager>("ReBornManager");
    engine::Register<RsetScene>("RsetScene");
    engine::Register<SceneUI>("SceneUI");

    engine::Register<BulletEffect>("BulletEffect");
    engine::Register<EffectOnEnemy>("EffectOnEnemy");
    engine::Register<EffectOnBoss>("EffectOnBoss");
    engine::Register<EffectOnRole>("EffectOnRole");
    // `CurePolice`, `CureCtrl` and `RebornEffect` have no include named after them; they come in
    // through headers named for other classes, as do `MuzzleBulletOwer`, `MuzzleFlash`,
    // `MuzzleFlashFriend` and `LaserScope` below.
    engine::Register<CurePolice>("CurePolice");
    engine::Register<CureCtrl>("CureCtrl");
    engine::Register<RebornEffect>("RebornEffect");
    engine::Register<BufferEffect>("BufferEffect");
    engine::Register<MuzzleFireOwer>("MuzzleFireOwer");
    engine::Register<MuzzleBulletOwer>("MuzzleBulletOwer");
    engine::Register<MuzzleFlash>("MuzzleFlash");
    engine::Register<MuzzleFlashFriend>("MuzzleFlashFriend");
    engine::Register<MuzzleFlashOwer>("MuzzleFlashOwer");
    engine::Register<LaserOwer>("LaserOwer");
    engine::Register<LaserScope>("LaserScope");
    engine::Register<SimpleBullet>("SimpleBullet");
    engine::Register<RectangleWarn>("RectangleWarn");
}

}  // namespace game
