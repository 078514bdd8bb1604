/*
 * Binds the component classes of the role, its guns, its items and the battle cameras to text
 * names. It holds no state and is one flat list, grouped like the folders of the headers. A new
 * component needs both its header above and a line here.
 */
#include "game/player/PlayerComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/player/actions/ActionManager.h"
#include "game/player/camera/CameraAction.h"
#include "game/player/camera/CameraFeatureCtl.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/camera/OrbitCamera.h"
#include "game/player/guns/CrossHairSight.h"
#include "game/player/guns/HitScanBullet.h"
#include "game/player/guns/PlayerLaser.h"
#include "game/player/guns/Shoot.h"
#include "game/player/items/AvatarBomb.h"
#include "game/player/items/Grenades.h"
#include "game/player/items/MyBezier.h"
#include "game/player/items/PlaySkills.h"
#include "game/player/items/RPGGun.h"
#include "game/player/items/RPGProjectile.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/BodyTurn.h"
#include "game/player/role/CoversManager.h"
#include "game/player/role/Markers.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/PlayerRootController.h"
#include "game/player/role/RoleBehave.h"
#include "game/player/role/RoleController.h"

namespace game {

// The names are plain strings, independent of the C++ types: renaming a class leaves its string as
// it was, and changing a string breaks whatever still refers to the old one. It has to run before
// anything looks these names up.
void RegisterPlayerComponents() {
    using engine::Register;

    Register<BodyTurn>("BodyTurn");
    Register<CoversManager>("CoversManager");
    // `Bulletlight`, `LeftHand`, `PlayerGun` and `RightHand` have no headers named after them in
    // the list above.
    Register<Bulletlight>("Bulletlight");
    Register<LeftHand>("LeftHand");
    Register<PlayerGun>("PlayerGun");
    Register<RightHand>("RightHand");
    Register<PlayerData>("PlayerData");
    Register<PlayerRootController>("PlayerRootController");
    Register<RoleBehave>("RoleBehave");
    Register<AniOver>("AniOver");
    Register<RoleController>("RoleController");
    Register<ActionManager>("ActionManager");

    Register<CrossHairSight>("CrossHairSight");
    Register<HitScanBullet>("HitScanBullet");
    Register<PlayerLaser>("PlayerLaser");
    Register<Shoot>("Shoot");

    Register<AvatarBomb>("AvatarBomb");
    Register<Grenades>("Grenades");
    // `GrenadesTail`, like `RPGTail` below, is a component in its own right and needs its own
    // name, though no header is named after it.
    Register<GrenadesTail>("GrenadesTail");
    Register<MyBezier>("MyBezier");
    Register<PlaySkills>("PlaySkills");
    Register<RPGGun>("RPGGun");
    Register<RPGProjectile>("RPGProjectile");
    Register<RPGTail>("RPGTail");
    Register<ThrowGrenades>("ThrowGrenades");

    Register<CameraAction>("CameraAction");
    Register<CameraFeatureCtl>("CameraFeatureCtl");
    Register<CameraRootController>("CameraRootController");
    Register<FPSCameraController>("FPSCameraController");
    Register<OrbitCamera>("OrbitCamera");
}

}  // namespace game
