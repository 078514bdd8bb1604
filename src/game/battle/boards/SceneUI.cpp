#include "game/battle/boards/SceneUI.h"

#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "game/core/EventName.h"
#include "game/player/BattleInput.h"

namespace game {

using namespace engine;

void SceneUI::OnCreate() {
    m_canvas = GetNode()->Require("Canvas");
    Listen(EventName::POPFAILBOARD, &SceneUI::EventShowFailBoard);
}

void SceneUI::EventShowFailBoard() {
    if (m_go) return;
    // A close-up may be hiding the HUD, and the pause that comes with the board would keep it from ever ending.
    GetNode()->SetActive(true);
    m_go = Instantiate("actor/common/resultFail", m_canvas);
    m_go->Require<Rect>()->Stretch();
    BattleInput::Block(true);
}

}  // namespace game
