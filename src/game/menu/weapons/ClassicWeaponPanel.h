#pragma once

// A gun panel for guns that have levels of their own (the table `wpn_up`). The menu's weapon screen does not use it.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// The panel's root. It finds its widgets by name anywhere below it.
class WeaponMainUi : public engine::Component {
public:
    void addWeaponId(int id);
    void initWeaponUi() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void Refresh();
    void ShowModel() const;
    void ShowPower() const;
    void ShowOwnership() const;
    /// Throws when there is none.
    engine::Node* Widget(std::string_view name) const;
};

/// "ButtonLevelComp" compares guns as they are, "ButtonMaxComp" at their top level.
class WeaponCompare : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override;
};

/// The bar of one stat, with its difference from the carried gun's.
class WeaponDataSingle : public engine::Component {
public:
    static void Describe(engine::ComponentType<WeaponDataSingle>& type);

private:
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }
    void Refresh();

    int m_dataId = 0;  ///< An index into `GunFacts::kStats`.
};

/// The level-up control, which has nothing to raise.
class WeponLevelUp : public engine::Component, public engine::ClickHandler {
public:
    static void Describe(engine::ComponentType<WeponLevelUp>& type);
    void OnClick(const engine::PointerEvent&) override {}

private:
    void OnEnable() override;

    engine::Handle<engine::Node> m_effect;
};

}  // namespace game
