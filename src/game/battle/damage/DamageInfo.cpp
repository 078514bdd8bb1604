/*
 * Tells what kind of attacker a source is by its exact dynamic type: a null source fails each
 * test, and so does a class derived from the one named.
 */
#include "game/battle/damage/DamageInfo.h"

#include <typeinfo>

#include "game/enemy/EnemyModel.h"
#include "game/enemy/turret/Cannon.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

bool DamageInfo::IsEnemy(const Component* source) {
    return source && typeid(*source) == typeid(EnemyModel);
}

bool DamageInfo::IsPlayer(const Component* source) {
    return source && typeid(*source) == typeid(PlayerData);
}

bool DamageInfo::IsPlayerItem(const Component* source) {
    return source && typeid(*source) == typeid(Cannon);
}

}  // namespace game
