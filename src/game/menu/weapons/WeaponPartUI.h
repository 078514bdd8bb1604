#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// The weapon screen's part panel: seven tiles, the selected part now and at its next level, and four ways to raise it.
/// The rules are `WeaponDataManager`'s; this shows them, reports shortages and celebrates.
class WeaponPartUI : public engine::Component {
public:
    static void Describe(engine::ComponentType<WeaponPartUI>& type);

    // What the two packs give. The payment may arrive when the panel is hidden, gone, or showing another gun.
    static void OnceUpgradeMax(int gun, int part);
    static void AllUpgrade(int gun);

    /// Selects a part (1 to 7) and shows it.
    void UpdatePartInfoUI(int part);
    /// For gold and materials.
    void UpgradePart();
    void DiamondUpgrade();
    void OnceUpgrade();
    void ClickAllButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Reports `reported` upgrades to the activities, and celebrates if the panel is showing.
    static void Upgraded(int reported, bool withTune = true);
    void Refresh() { UpdatePartInfoUI(m_part); }
    void ShowTiles() const;
    void ShowStats(bool isMax) const;
    void ShowPrices(bool isMax) const;
    engine::Node* Tile(int part) const;

    static inline engine::Handle<WeaponPartUI> m_shown;

    const engine::Template* UpgradeEffectPrefab = nullptr;
    int m_part = 1;
    engine::Handle<engine::Node> m_partInfo;
    engine::Handle<engine::Node> m_upgradeBtn;  ///< Kept, because the tutorial lifts it out of the panel.
    engine::Handle<engine::Node> m_upgradeParticle;
};

}  // namespace game
