#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

/// A boss's health as four layers of a quarter each, with their counter and its name. It works while hidden.
class BossKingBlood : public engine::Component {
public:
    /// Starts a fight at full health.
    void Init(float max, const std::string& name);

    const std::string& Name() const { return m_names; }
    void SetName(const std::string& name);
    /// The layer that holds the present health, from 3 down to 0.
    float Count() const { return count; }
    void SetCount(float value);
    float Max() const { return m_max; }
    void SetMax(float max);
    float Cur() const { return m_cur; }
    void SetCur(float cur);

private:
    /// By layer, from the bottom one.
    const std::map<int, engine::Handle<engine::Slider>>& Layers();
    void ResetSlider();
    void SetValue();

    std::map<int, engine::Handle<engine::Slider>> m_dSlider;
    std::string m_names;
    float count = 0;
    float m_max = 0;
    float m_cur = 0;
};

/// The boss panel. The bosses' tasks show and hide its node.
class BossUIMgr : public engine::Component {
public:
    /// Never null.
    BossKingBlood* KingBlood();
    /// Shows the axe for two seconds, unless it is showing.
    void SetAxeEff();
    void SetVisible(bool visible);

private:
    void DestroyAxe();

    engine::Handle<BossKingBlood> m_kingBlood;
};

}  // namespace game
