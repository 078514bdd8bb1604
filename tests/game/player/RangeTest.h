/*
 * Rewrites one level's rows in the loaded tables, so that a test fights a small fixed battle, and
 * offers shorthands for reading the role, the camera and the item counts. Load equips the profile
 * on its first call, edits the tables and only then enters the battle; Begin adds the wait for the
 * controls. The tables and the profile are shared by the whole game. The static readers look at
 * the running battle, so they belong after Load.
 */
#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/player/actions/ActionManager.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "support/GameTest.h"

/// Counts the sends of one key.
class SendCount : public engine::Listener {
public:
    template <class Key>
    explicit SendCount(const Key& key) {
        // The callback counts through this, so the object has to stay where it was built while it
        // listens.
        Listen(key, [this] { ++m_count; });
    }
    int operator()() const { return m_count; }

private:
    int m_count = 0;
};

/// A battle on the proving ground, whatever the campaign's tables say, with all three kinds of gun and some items.
class RangeTest : public GameTest {
protected:
    using Act = game::GameDefine::RoleActionType;

    static constexpr int kLevel = 2;
    static constexpr int kItemsEach = 5;

    /// Loads the battle. Its one rifleman stays away unless `enemyDelay` says otherwise.
    void Load(const std::string& covers = "1|2|3", int enemyDelay = 9999) {
        // The name is empty only before the first scene, so a second Load in one test keeps the
        // guns and items it already has.
        if (engine::Scene::Name().empty()) Equip();
        game::CSVReader& levels = game::level::Instance();
        // The ID as text, "2", gives the row's index; the reference makes the edits below land in
        // the table itself.
        auto& row = levels.DataList().at(levels.Datadic().at(std::to_string(kLevel)));
        for (const auto& [column, cell] : std::map<std::string, std::string>{{"playscene", "Range"},
                                                                             {"level_mode", "1"},
                                                                             {"time", "9999"},
                                                                             {"player_move_point", covers},
                                                                             {"cannon_points", "-1"},
                                                                             {"BattleGroundCenter", "1"}}) {
            row.cells.at(row.columns->at(column)) = cell;
        }
        game::CSVReader& waves = game::level_2::Instance();
        // The old waves go first, so that the single row below is the whole battle; the lookup is
        // refreshed once the rows have changed. With a delay of 0 that row ends in "0,-1".
        waves.DataList().clear();
        waves.Parse(
            "\nID,enemy_ID,pm_ID,wave,enemy_number,spawn_pos,attack_pos,spawn_delay,kidnap_ID\n"
            "1,101,-1,1,0,9,22," +
            std::to_string(enemyDelay) + ",-1\n");
        waves.RefreshDataDic();
        playtest::EnterBattle(Game(), kLevel);
    }

    /// Loads the battle and waits until the player has the controls.
    void Begin(const std::string& covers = "1|2|3", int enemyDelay = 9999) {
        Load(covers, enemyDelay);
        // All three must hold in the same frame, because a crouching role may still be behind the
        // opening mask.
        ASSERT_TRUE(Game().WaitFor([&] { return IsActing(Act::E_Crouch) && !IsRunning() && !IsMasked(); }, 10));
    }

    static game::PlayerData& Record() { return *engine::EventBus::Ask(game::EventName::GETPLAYERDATA); }
    static engine::Node& Role() { return *Record().GetNode(); }
    static engine::Node& Eye() { return *engine::Camera::Main()->GetNode(); }
    static float Fov() { return engine::Camera::Main()->FieldOfView(); }
    static bool IsActing(Act action) { return Role().Require<game::ActionManager>()->IsActing(action); }
    static bool IsRunning() { return engine::EventBus::Ask(game::EventName::RUNSTATE); }
    static bool IsMasked() { return engine::Scene::Find("eventImage") != nullptr; }
    /// As the next start of the game would find it.
    static int Stored(int item) {
        game::ItemManager::instance().initItems();
        return game::ItemManager::instance().getItemNumById(item);
    }

    bool Until(Act action, float seconds = 3) {
        return Game().WaitFor([&] { return IsActing(action); }, seconds);
    }
    void StandUp() {
        Game().Tap("fireButton");
        Game().Wait(0.4f);
    }
    /// Whether a drag over the middle of the screen turns the view.
    bool DragTurnsTheView() {
        const engine::Node& rig = *engine::Scene::Find("CameraRoot");
        // A copy, since the rig itself has turned by the time of the comparison. The drag stays in
        // effect afterwards.
        const engine::Quat before = rig.LocalRotation();
        Game().Drag({620, 420}, {670, 420}, 0.15f);
        return engine::Angle(before, rig.LocalRotation()) > 0.3f;
    }

private:
    void Equip() {
        Game().UntilScene("TitleScene");
        auto& profile = game::PlayerDataManager::GetInstance();
        profile.P_weaponData[1].m_weaponID = 1201001;
        profile.P_weaponData[2].m_weaponID = 1301001;
        profile.initWeapenData();
        // Adds only the difference: with 2 stored it adds 3, with 8 it adds -3.
        for (int item : {401, 402, 403, 901}) game::ItemManager::instance().AddItem(item, kItemsEach - Stored(item));
    }
};
