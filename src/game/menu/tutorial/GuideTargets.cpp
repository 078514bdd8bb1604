/*
 * Turns a number into the scene node that it stands for, or null. Both lookups map the number to a
 * path in a fixed table of their own and then search the scene for it; nothing is cached, so each
 * call answers for the scene as it stands then.
 */
#include "game/menu/tutorial/GuideTargets.h"

#include <map>

#include "engine/scene/Scene.h"
#include "game/battle/damage/SimpleDamage.h"

namespace game::GuideTargets {

using namespace engine;

namespace {

using Paths = std::map<int, const char*>;

/// Every cell of the shop has the same name, so this one goes by its tag.
constexpr int kSniperRifleCell = 31;

// Several numbers may share a path: 29, 32 and 35 all search for "BackBtn". A row for 31 would
// never be read, since FindControl answers that number by tag first.
const Paths kControls{
    {1, "SceneButton"},
    {2, "level_1"},
    {3, "battleStart"},
    {4, "itemBattleButton"},
    {5, "joystickImage"},
    {6, "fireButton"},
    {7, "crouchButton"},
    {8, "addBulletButton"},
    {9, "itemChooseBoard_4/buy"},
    {10, "rightDirection"},
    {11, "leftDirection"},
    {12, "itemChooseBoard_2/buy"},
    {13, "item_2"},
    {14, "CrouchCrosshair"},
    {15, "level_2"},
    {16, "level_3"},
    {17, "level_4"},
    {18, "level_5"},
    {19, "rightButton"},
    {20, "level_6"},
    {21, "level_7"},
    {22, "item_3"},
    {23, "item_1"},
    {24, "wp_change_button_1"},
    {25, "Imagefuc1"},
    {26, "Imagefuc5"},
    {27, "Imagefuc2"},
    {28, "weaponInfoPanel/upgrade"},
    {29, "BackBtn"},
    {30, "Icon3"},
    {32, "BackBtn"},
    {33, "equip_0"},
    {34, "upgradeButton"},
    {35, "BackBtn"},
    {36, "resultSucessImage/ok"},
    {37, "resultFailImage/exit"},
    {38, "shopSure"},
    {39, "itemChooseBoard_2/buy"},
    {40, "itemChooseBoard_3/buy"},
    {41, "itemChooseBoard_1/buy"},
    {42, "pauseButton"},
    {43, "resumeGame"},
    {44, "difficult"},
    {45, "partInfo/buttonGrid/upgradeButton"},
    {46, "aimSwitch"},
    {47, "BigSkill"},
    {48, "ReloadSpecialBullet"},
    {49, "Imagefuc4"},
    {51, "exitButtonFirst"},
};

const Paths kSubjects{
    {1, "grenderGuid"}, {2, "Pf_Crate01_Guide"}, {3, "sniperGuid"}, {4, "curerGuid"}, {5, "rockerGuid"}};

// A number without a row, such as 50 among the controls, gives null without searching the scene,
// so callers cannot tell it from a node that was not found.
Node* Find(const Paths& paths, int number) {
    const auto path = paths.find(number);
    return path == paths.end() ? nullptr : Scene::Find(path->second);
}

}  // namespace

Node* FindControl(int button) {
    return button == kSniperRifleCell ? Scene::FindWithTag("AWP_Buy_Icon") : Find(kControls, button);
}

Node* FindCloseUpSubject(int subject) {
    Node* node = Find(kSubjects, subject);
    const SimpleDamage* prop = node ? node->Get<SimpleDamage>() : nullptr;
    // A subject that has died counts as not found, even while its node can still be found. One
    // without a SimpleDamage is returned as it is, and a null node passes through.
    return prop && prop->isDie() ? nullptr : node;
}

}  // namespace game::GuideTargets
