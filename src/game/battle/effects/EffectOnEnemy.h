#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace game {

class EnemyModel;
struct EnemyEffectItem;

/// Keeps the effects of a sheet as hidden children of a figure.
class EffectHolder : public engine::Component {
public:
    /// False when it holds no such effect.
    bool SetEff(const std::string& id, bool shown);
    engine::Node* GetEff(const std::string& id) const;

protected:
    void Init(const std::vector<EnemyEffectItem>& sheet);

    std::map<std::string, engine::Handle<engine::Node>> m_effect;
};

/// Makes its enemy invincible, and look it, on `ENEMY_EFFECT_INVICCIBLE`.
class EffectOnEnemy : public EffectHolder {
public:
    void SetInVicciBle(EnemyModel* enemy, int state);

private:
    void OnCreate() override;
};

}  // namespace game
