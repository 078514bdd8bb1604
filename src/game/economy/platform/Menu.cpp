/*
 * Fits the menu to the sales channel on its first frame by switching three nodes on or off by
 * name, and carries out two button operations: one opens the privacy panel, the other hands over
 * to the ad manager.
 */
#include "game/economy/platform/Menu.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "game/economy/platform/AdManager.h"

namespace game {
namespace {

/// Anywhere in the scene, hidden or not: a button that the channel hides may start hidden.
void Show(const char* name, bool isShown) {
    // The first match ends the search, so of several nodes with this name only one is switched.
    // Without a match nothing happens.
    for (engine::Node* root : engine::Scene::Roots()) {
        if (root->Name() == name) return root->SetActive(isShown);
        if (engine::Node* node = root->FindDescendant(name)) return node->SetActive(isShown);
    }
}

}  // namespace

void Menu::Describe(engine::ComponentType<Menu>& type) {
    type.Operation("Privacy", &Menu::Privacy);
    type.Operation("MoreGames", &Menu::MoreGames);
}

void Menu::OnFirstFrame() {
    using enum ChannelType;
    // Without an ad manager the channel counts as `ChannelType_Nothing`, which leaves "contactus"
    // shown and the other two hidden.
    const ChannelType channel = AdManager::Get() ? AdManager::Get()->CurrentChannel : ChannelType_Nothing;
    Show("contactus", channel != ChannelType_Mi);
    Show("privacybtn", channel == ChannelType_Oppo || channel == ChannelType_Vivo);
    Show("moregamesbtn", channel == ChannelType_Oppo);
}

void Menu::Privacy() {
    engine::Instantiate("prefab_ui_privacypanel");
}

void Menu::MoreGames() {
    if (AdManager* ads = AdManager::Get()) ads->MoreGames();
}

}  // namespace game
