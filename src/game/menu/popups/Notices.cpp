/*
 * Small notices that close themselves, either through an operation named in Describe or through a
 * button hooked up at creation.
 */
#include "game/menu/popups/Notices.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"

namespace game {
namespace {

void DestroyOnClick(engine::Component* notice, std::string_view button) {
    engine::Node* root = notice->GetNode();
    // Destroys the whole notice, not just the button, whose path is relative to the notice's node.
    root->Require<engine::Button>(button)->Clicked().Add(notice, [root] { root->Destroy(); });
}

}  // namespace

void NetErrorBoard::Describe(engine::ComponentType<NetErrorBoard>& type) {
    type.Operation("RemoveSelf", &NetErrorBoard::RemoveSelf);
}

void NetErrorBoard::RemoveSelf() {
    // Passes the parent because the board is only a child of the popup being removed; DialogBoard,
    // by contrast, destroys its own node.
    PopUiManager::GetInstance().RemovePopUI(GetNode()->Parent());
    Widgets::PlayClick();
}

void DialogBoard::Describe(engine::ComponentType<DialogBoard>& type) {
    type.Operation("Close", &DialogBoard::Close);
}

void DialogBoard::Close() {
    Widgets::PlayClick();
    GetNode()->Destroy();
}

void AgeView::OnCreate() {
    DestroyOnClick(this, "close");
}

void PrivacyView::OnCreate() {
    DestroyOnClick(this, "popup/confirmbtn");
}

}  // namespace game
