#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

struct EnemyEffectItem {
    std::string Id;
    std::string Path;  ///< A template.
};

/// The effects of enemies and bosses, by the short ids that behaviour trees use.
class EnemyEffectSheet {
public:
    /// What `EffectOnEnemy` and `EffectOnBoss` hold ready.
    static const std::vector<EnemyEffectItem>& EnemyEffctSheet();
    static const std::vector<EnemyEffectItem>& BossEffctSheet();
    /// What `PlayEffectView` can make: id to template.
    static const std::map<std::string, std::string>& EffectSheet();
};

}  // namespace game
