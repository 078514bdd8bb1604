/*
 * Sets up a battle and plays it the way a player would, by feeding keys and touches and then
 * reading the result from the controls on screen. SetUp writes two weapon slots of the profile
 * before a fight exists, and Begin starts the fight and returns after the fire button has become
 * reachable. The helpers that press, hold or drag let game time pass before they return, so a test
 * can check the outcome on its next line.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemy/FieldTest.h"
#include "game/hud/BattleUIManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"

/// A battle with all three kinds of gun, played through the HUD.
class HudTest : public FieldTest {
protected:
    /// Keeps the battle going without taking part in it.
    static inline const WaveRow kLatecomer{.delay = 9999};
    /// Walks into the open and stays there.
    static inline const WaveRow kInTheOpen{.spawn = 3, .places = "45"};

    void SetUp() override {
        Game().UntilScene("TitleScene");
        Profile().P_weaponData[1].m_weaponID = 1201001;
        Profile().P_weaponData[2].m_weaponID = 1301001;
        Profile().initWeapenData();
    }

    /// Returns once the player has the controls.
    void Begin(const std::vector<WaveRow>& rows = {kLatecomer}, Mode::E_MODE mode = Mode::NORMAL,
               const Cells& cells = {}) {
        Fight(rows, mode, cells);
        AwaitControls();
    }
    // A failed assertion here leaves only this helper, so the calling test still runs its next
    // line.
    void AwaitControls() {
        ASSERT_TRUE(Until([&] { return Game().Reachable("fireButton") != nullptr; }));
        Wait(0.6f);
    }

    static game::PlayerDataManager& Profile() { return game::PlayerDataManager::GetInstance(); }
    static game::BattleUIManager& Hud() { return *game::BattleUIManager::Instance(); }
    static int Stored(int item) { return game::ItemManager::instance().getItemNumById(item); }
    // Passes on the difference, so `count` is the total wanted: with 3 stored and 10 asked for, it
    // adds 7; with 10 stored and 3 asked for, it adds -7.
    static void Store(int item, int count) { game::ItemManager::instance().AddItem(item, count - Stored(item)); }

    static bool Shows(std::string_view path) { return engine::Scene::Find(path) != nullptr; }
    /// Shown or not.
    static engine::Node& Part(std::string_view path) { return *Hud().GetNode()->Root()->FindDescendant(path); }
    static engine::Image& ImageOf(std::string_view path) { return *Part(path).Require<engine::Image>(); }
    static std::string TextOf(std::string_view path) { return Part(path).Require<engine::Text>()->GetText(); }
    static std::string Magazine() { return TextOf("reloadbulletNum"); }
    // Throws if the label doesn't start with a number.
    static int Bullets() { return std::stoi(Magazine()); }

    /// Presses a key and lets the role answer.
    void Key(std::string_view name, float seconds = 0.5f) {
        Game().Key(name);
        Wait(seconds);
    }
    /// From cover, with an automatic gun or a sniper rifle.
    void StandUp() { Key("space"); }
    void HoldFireUntil(const std::function<bool()>& done) {
        engine::Input::FeedKey("space", true);
        // Expects rather than asserts, so that the key is released below even when time runs out.
        EXPECT_TRUE(Until(done, 15));
        engine::Input::FeedKey("space", false);
        Wait(0.05f);
    }
    void AwaitReload() {
        // The image must be seen first: before it appears, the wait for its absence would pass at
        // once.
        ASSERT_TRUE(Until([] { return Shows("addBulletEffectImage"); }, 2));
        ASSERT_TRUE(Until([] { return !Shows("addBulletEffectImage"); }, 6));
        Wait(0.3f);
    }

    /// Keeps dragging the crosshair towards the unit's chest until `done`.
    bool Track(const game::EnemyModel& unit, const std::function<bool()>& done, float seconds = 10) {
        using engine::Vec2;
        const Vec2 centre = engine::Screen::Size() / 2.f;
        const int finger = Game().NewFinger();
        Vec2 point = centre;
        engine::Input::FeedTouchDown(finger, point);
        Game().Step();
        engine::Input::FeedTouchMove(finger, point += Vec2(0, 12));
        Game().Step();
        const bool reached = Until(
            [&] {
                // Camera and chest are read anew at each poll, since both may move during the
                // drag.
                const engine::Camera& camera = *engine::Camera::Main();
                const engine::Vec3 chest = unit.m_hitPoint->GetNode()->Position() - engine::kUp * 0.3f;
                // Scales the offset by half the window's height: 90 pixels off in a 720-pixel-high
                // window with a field of view of 60 gives 90 / 360 * 60 = 15. Doubled to 30, it is
                // then cut to a step of 12 on that axis.
                const Vec2 miss = (Vec2(camera.WorldToScreen(chest)) - centre) / centre.y * camera.FieldOfView();
                engine::Input::FeedTouchMove(finger, point += glm::clamp(miss * 2.f, -12.f, 12.f));
                return done();
            },
            seconds);
        engine::Input::FeedTouchUp(finger, point);
        Game().Step();
        return reached;
    }
};
