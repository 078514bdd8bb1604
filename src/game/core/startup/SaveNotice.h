#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
struct WriteTrouble;
}  // namespace engine

namespace game {

/// Tells the player, in a banner that takes no touch, that progress is not reaching the disk. It shows when writes
/// begin to fail and again as each new screen opens, for a while each time, and then says once that all is saved.
/// A save that was found damaged at start is told the same way, on every screen up to the main menu.
class SaveNotice : public engine::Component {
public:
    /// Why progress is not reaching the disk, in the player's words: one sentence, as the banner begins.
    static std::string Reason(const engine::WriteTrouble& trouble);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Show(bool failing, float seconds);
    void ShowDamage();

    engine::Handle<engine::Node> m_banner;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_text;
    bool m_failing = false;
    std::string m_scene;          ///< Where the banner was last shown for the trouble.
    bool m_damageUntold = false;  ///< The main menu has not yet told of the damaged save.
    float m_secondsLeft = 0;      ///< Of the banner, in real time.
};

}  // namespace game
