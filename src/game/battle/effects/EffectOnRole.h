#pragma once

#include "engine/scene/Node.h"
#include "game/core/GameDefine.h"

namespace engine {
class Template;
}

namespace game {

/// Holds one of the role's effects, and shows it from `ROLEEFFECT` to `ROLEEFFECTCLOSE`. The kill camera's streaks
/// flicker while they show, and their end puts out every other effect too.
class EffectOnRole : public engine::Component {
public:
    using E_EffectType = GameDefine::E_EffectType;

    static void Describe(engine::ComponentType<EffectOnRole>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void EventResurgence(E_EffectType kind);
    void EventEffectClose(E_EffectType kind);
    void AlphUpdate() { m_effect->SetActive(!m_effect->IsActiveSelf()); }

    const engine::Template* m_EffectTemplate = nullptr;
    E_EffectType m_curEffctType = E_EffectType::E_Cure;
    engine::Vec3 m_orgPosition{0};
    engine::Handle<engine::Node> m_effect;
};

/// Shows the healing effect round the role on `SKILLADDHP`.
class CurePolice : public engine::Component {
public:
    static void Describe(engine::ComponentType<CurePolice>& type);

private:
    void OnFirstFrame() override;
    void AddHp() { m_cureObj->SetActive(true); }

    const engine::Template* m_cureTemplate = nullptr;
    engine::Handle<engine::Node> m_cureObj;
};

/// On the healing effect: stands its +z upright, and hides it a while after each showing.
class CureCtrl : public engine::Component {
private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float m_cureTimeCount = 3;
    float m_cureTime = 0;  ///< When it was last shown.
};

/// On the revival effect: the same, since nothing else puts it out before the kill camera ends (docs/decisions.md).
class RebornEffect : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    float m_effecttime = 3;
};

}  // namespace game
