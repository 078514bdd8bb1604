#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class EquipUIData;

/// The equipment screen. The levels live in the profile, so the static operations work with the screen hidden or gone:
/// a payment may arrive at any time.
class EquipManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<EquipManager>& type);

    /// The slot (0 to 4) that the screen has selected.
    static int SelectedSlot();
    /// Whether the player could pay for an upgrade of any piece now.
    static bool EquipCanUpgrade();
    /// The levels still to gain, over all pieces.
    static int GetAllEquipUpCount();
    // What the two packs give.
    static void OnceUpgradeMax(int slot);
    static void OnceUpgradeAllMax();

    /// Shows the screen with an equipment id (201 to 205) selected.
    void EnterAndChoseEquip(int equipType);
    void SelectEquipFun(int slot) { SelectEquip(slot, true); }
    /// For gold and materials, which a failed roll does not give back.
    void LevelUp();
    /// For diamonds.
    void QuickUpgrade();
    void ClickOnceButton();
    void ClickAllButton();

    static inline engine::Handle<EquipManager> Instance;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Stores the new level and reports `reported` upgrades to the activities.
    static void Raise(int slot, int levels, int reported);
    void Celebrate(int slot);

    void SelectEquip(int slot, bool withSound);
    void SetData();
    void ShowStats(const EquipUIData& piece) const;
    void ShowPrices(const EquipUIData& piece) const;
    void RefreshData();
    void ShowItemSourceOfGet(int itemId);
    void BackFromEquip();
    engine::Node* SlotPicture(int slot) const;

    std::vector<engine::SpriteRef> m_sprite;  ///< One picture for each slot.
    const engine::Template* m_effect = nullptr;
    const engine::Template* m_effectSmall = nullptr;
    float m_levelUpDelay = 0.25f;  ///< Seconds before the level-up sound.

    int m_selectIndex = 0;
    engine::Handle<engine::Node> m_board;
    engine::Handle<engine::Node> m_upgradeButton;  ///< Kept, because the tutorial lifts it out of the screen.
    engine::Handle<engine::Node> m_bigBurst;
    engine::Handle<engine::Node> m_smallBurst;
};

}  // namespace game
