/*
 * Switches the shop between its tabs by showing one shelf, hiding the others and telling the
 * strips which is current. Clicks, jumps to a certain pack and the opening of the shop all go
 * through `ShowCurrentScoll`, which also sends the tutorial's signals for the gift and gun tabs.
 */
#include "game/economy/shop/BottomBoard.h"

#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/economy/shop/GoodScollManager.h"
#include "game/menu/Widgets.h"

namespace game {
namespace {

constexpr int kGunTab = static_cast<int>(GameDefine::EN_GoodType::GoodWeapen);
constexpr int kGiftTab = static_cast<int>(GameDefine::EN_GoodType::GoodPresent);

constexpr float kGiftLessonDelay = 0.5f;
constexpr float kGunLessonDelay = 0.8f;

}  // namespace

void BottomBoard::Describe(engine::ComponentType<BottomBoard>& type) {
    type.Field("m_strips", &BottomBoard::m_strips);
    type.Operation("ClickIcon", &BottomBoard::ClickIcon);
}

void BottomBoard::OnCreate() {
    Listen(EventName::SCOLLCLICK, &BottomBoard::ClickIcon);
    Listen(EventName::LOCATIONGOODS, &BottomBoard::OnLocationGoods);
}

void BottomBoard::OnEnable() {
    // Goes past `ClickIcon`, so that opening the shop plays no click sound.
    ShowCurrentScoll(kGiftTab);
}

void BottomBoard::ClickIcon(int iconId) {
    Widgets::PlayClick();
    ShowCurrentScoll(iconId);
}

void BottomBoard::OnLocationGoods(int type, EN_KindType kindID) {
    ShowCurrentScoll(type);
    // Tabs count from 1 and the strips here from 0, so tab 1 is strip 0.
    m_strips->Center(type - 1, kindID);
}

void BottomBoard::ShowCurrentScoll(int iconId) {
    // An id out of range keeps the present tab; the loop below would hide every shelf for it.
    if (iconId < 1 || iconId > ShopManager::kTabs) return;
    for (int tab = 1; tab <= ShopManager::kTabs; ++tab) {
        GetNode()->Require("bottmBg/Board" + std::to_string(tab))->SetActive(tab == iconId);
    }
    m_strips->ShowCurrentScoll(iconId);

    const engine::Node& shelf = *GetNode()->Require("bottmBg/Board" + std::to_string(iconId));
    if (iconId == kGiftTab) GuideCodes::SendOnceShownFor(shelf, kGiftLessonDelay, GuideCodes::Start::GiftTabShown);
    if (iconId == kGunTab) {
        // Sent on each selection of the gun tab, a jump by `LOCATIONGOODS` included, not just on a
        // click.
        GuideCodes::Send(GuideCodes::Finish::GunTabChosen);
        GuideCodes::SendOnceShownFor(shelf, kGunLessonDelay, GuideCodes::Start::GunTabShown);
    }
}

}  // namespace game
