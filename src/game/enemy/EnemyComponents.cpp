/*
 * Binds the component classes of the enemy side to string names in the engine's registry, then
 * hands the tree tasks over to one function per family. Each name repeats its class name letter by
 * letter, odd spellings included, so renaming a class leaves its registered name unchanged until
 * the string is edited too. No unit is created here; a single call does all the registering.
 */
#include "game/enemy/EnemyComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/enemy/CureEnemy.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/SceneCover.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/covers/BlindageDamage.h"
#include "game/enemy/covers/BlindageHP.h"
#include "game/enemy/covers/CannonDamage.h"
#include "game/enemy/scripted/BaseEnemy.h"
#include "game/enemy/turret/Cannon.h"
#include "game/enemy/turret/CannonsManager.h"
#include "game/enemy/weapons/AxeControl.h"
#include "game/enemy/weapons/Blows.h"
#include "game/enemy/weapons/FireBomb.h"
#include "game/enemy/weapons/PathHandle.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/enemy/weapons/ShrapnelGun.h"
#include "game/enemy/weapons/StormSkill.h"
#include "game/enemy/weapons/ZombieBomb.h"

namespace game {

// Other classes that units look up on their nodes, such as HitPoint, BodyPoint and LaserOwer, have
// no entry in this list.
void RegisterEnemyComponents() {
    using engine::Register;

    Register<EnemyBornManager>("EnemyBornManager");
    Register<EnemyModel>("EnemyModel");
    Register<CureEnemy>("CureEnemy");
    // An empty class whose type is its whole use: EnemyModel::ActiveEffect looks for it to find
    // the nodes it must switch.
    Register<InviccibleEffect>("InviccibleEffect");
    Register<FootPoint>("FootPoint");

    Register<SceneCover>("SceneCover");
    Register<BlindageHP>("BlindageHP");
    Register<BlindageDamage>("BlindageDamage");
    Register<CannonDamage>("CannonDamage");
    Register<SceneCannon>("SceneCannon");
    Register<Cannon>("Cannon");
    Register<CannonsManager>("CannonsManager");

    Register<Shooter>("Shooter");
    Register<ShrapnelGun>("ShrapnelGun");
    Register<Shrapnel>("Shrapnel");
    Register<HandAttack>("HandAttack");
    Register<AxeControl>("AxeControl");
    Register<FireBomb>("FireBomb");
    Register<PathHandle>("PathHandle");
    Register<CreateZombieBomb>("CreateZombieBomb");
    Register<ZombieBomb>("ZombieBomb");
    Register<StormSkill>("StormSkill");

    Register<BaseEnemy>("BaseEnemy");
    Register<PathManager>("PathManager");

    RegisterStateTasks();
    RegisterPathTasks();
    RegisterMoveTasks();
    RegisterStageTasks();
    RegisterHostageTasks();
    RegisterGunTasks();
    RegisterItemTasks();
    RegisterSkillTasks();
    RegisterBossTasks();
    RegisterSpecialAttackTasks();
    RegisterTurretTasks();
    RegisterScriptedRoleTasks();
}

}  // namespace game
