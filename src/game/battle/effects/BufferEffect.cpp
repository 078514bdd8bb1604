#include "game/battle/effects/BufferEffect.h"

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/menu/map/ItemChooseManager.h"

namespace game {

namespace {

constexpr const char* kFlash = "uief_baodian_02_01";
constexpr const char* kTrail = "uief_shexian_tuowei01";
constexpr const char* kBurst = "uief_baodian_02";

}  // namespace

void BufferEffect::PlayBuffEffect(std::optional<engine::Vec2> target) {
    // The trail's path is drawn from (0, 88) above the card to kReach, where the board stands beside a panel of the
    // narrowest width; on a wider one the cards stand further off, and the path is stretched to reach the board.
    constexpr engine::Vec2 kStart{0, 88};
    constexpr engine::Vec2 kReach{341, -112};
    const std::optional<engine::Box> card = engine::Ui::ScreenBox(*GetNode()->Parent());
    if (card && target) {
        const engine::Vec2 reach = (*target - card->Center()) / engine::Canvas::PixelsPerUnit();
        const engine::Vec2 scale = (reach - kStart) / (kReach - kStart);
        engine::Node& trail = *GetNode()->Require(kTrail);
        trail.SetLocalScale({scale, 1});
        trail.SetLocalPosition({kStart * (1.f - scale), 0});
        GetNode()->Require(kBurst)->SetLocalPosition({reach, 0});
    }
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
