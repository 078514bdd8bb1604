#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// The level-up pop-up, on a child of its root: the hero's values before and after. It also raises the energy limit.
class PlayLvUp : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayLvUp>& type);

    void RemoveSelf();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// `column` is the end of the texts' names.
    void ShowValues(int level, std::string_view column) const;
    void MarkGains() const;

    const engine::Template* m_effect = nullptr;
    engine::Handle<engine::Node> m_lvupEffect;
};

}  // namespace game
