/*
 * One press is passed on as events to the screens' nodes, whose handlers do the actual going back.
 */
#include "game/menu/navigation/MenuBack.h"

#include "game/menu/Widgets.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {

void MenuBack::OnPointerDown(const engine::PointerEvent&) {
    using engine::EventBus::SendTo;

    Widgets::PlayClick();
    // Tested before the loop, because a handler there may call MainFunc::back, which makes the
    // main menu current.
    if (MainFunc::m_currentMenu == MainFunc::m_mainMenu) SendTo(MainFunc::m_mainMenu, EventName::MAINMENUBACKFROMMAIN);

    const MainFunc::Screen equipment = MainFunc::m_equipMenu ? MainFunc::m_equipMenu->Find("Panel") : nullptr;
    for (const MainFunc::Screen& screen :
         {MainFunc::m_shopMenu, MainFunc::m_missionMenu, MainFunc::m_rankCanvas, MainFunc::m_roleCanvas,
          MainFunc::m_levelMenu, equipment, MainFunc::m_weponMenu, MainFunc::m_itemMenu}) {
        SendTo(screen, EventName::MAINMENUBACK);
    }
}

}  // namespace game
