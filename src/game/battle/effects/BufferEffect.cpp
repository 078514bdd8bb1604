#include "game/battle/effects/BufferEffect.h"

#include "engine/scene/Node.h"
#include "game/menu/map/ItemChooseManager.h"

namespace game {

namespace {

constexpr const char* kFlash = "uief_baodian_02_01";
constexpr const char* kTrail = "uief_shexian_tuowei01";
constexpr const char* kBurst = "uief_baodian_02";

}  // namespace

void BufferEffect::PlayBuffEffect() {
    GetNode()->Require(kFlash)->SetActive(true);
    CallLater("showTuoWeiEffect", 0.17f, &BufferEffect::showTuoWeiEffect);
}

void BufferEffect::showTuoWeiEffect() {
    GetNode()->Require(kTrail)->SetActive(true);
    CallLater("showBoomEffect", 0.5f, &BufferEffect::showBoomEffect);
}

void BufferEffect::showBoomEffect() {
    GetNode()->Require(kBurst)->SetActive(true);
    if (auto* board = GetNode()->GetInParents<ItemChooseManager>()) board->showBuffInterface();
    CallLater("resetEffect", 1.5f, &BufferEffect::resetEffect);
}

void BufferEffect::resetEffect() {
    for (const char* name : {kFlash, kTrail, kBurst}) GetNode()->Require(name)->SetActive(false);
}

}  // namespace game
