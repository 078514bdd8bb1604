/*
 * Gathers the crosshair images once at creation, so that crossHair can give them all one color,
 * and switches its own node off on GAMESUCESS.
 */
#include "game/hud/CrosshairColorChange.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"

namespace game {

using namespace engine;

void CrosshairColorChange::OnCreate() {
    m_parts = {GetNode()->Require<Image>("CrouchCrosshair/crossHairImage"),
               GetNode()->Require<Image>("CrouchCrosshair/grenadesProgress")};
    // The four arms share this parent, so it is looked up once and each arm is found by name below
    // it.
    const Node* arms = GetNode()->Require("FireCrosshair/CrosshairImage");
    for (const char* arm : {"crossFireLeft", "crossFireRight", "crossFireUp", "crossFireDown"}) {
        m_parts.emplace_back(arms->Require<Image>(arm));
    }
    Listen(EventName::GAMESUCESS, &CrosshairColorChange::EventGameSucess);
}

void CrosshairColorChange::crossHair(Color color) {
    for (const Handle<Image>& part : m_parts) part->SetColor(color);
}

void CrosshairColorChange::EventGameSucess() {
    GetNode()->SetActive(false);
}

}  // namespace game
