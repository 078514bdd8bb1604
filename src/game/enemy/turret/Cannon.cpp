/*
 * Runs a turret one step at a time: each call of ChangeCannonState does one step of the state it
 * names. Scan stores the nearest enemy in m_scanTarget when it lies in the firing wedge, and
 * otherwise clears that handle and turns the turret a little. Aim and Fire read the handle and do
 * nothing while it is null, so a scan has to come before them. The item's row gives the wedge its
 * angle and reach and names the weapon that the shooter uses.
 */
#include "game/enemy/turret/Cannon.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/core/util/GameCommomHandle.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/player/role/Markers.h"

namespace game {

using engine::Node;
using engine::Vec3;

void SceneCannon::Describe(engine::ComponentType<SceneCannon>& type) {
    type.Field("m_tag", &SceneCannon::m_tag);
}

void Cannon::Describe(engine::ComponentType<Cannon>& type) {
    type.Field("m_ScanLimitLF", &Cannon::m_ScanLimitLF);
}

void Cannon::OnCreate() {
    m_Turrettransform = GetNode()->Require("m010_cannon/up");
    // Without a right hand there is no gun, though the turret still scans and aims. The muzzle is
    // made before SetNewWeapon runs, because Shooter::Arm looks for the flash and laser holders
    // below its node and would miss them if they came later.
    if (const RightHand* hand = GetNode()->GetInChildren<RightHand>()) {
        const Node* muzzle = Shooter::CreateMuzzle(*hand->GetNode());
        m_laserOwner = muzzle ? muzzle->GetInChildren<LaserOwer>(engine::Search::IncludeInactive) : nullptr;
        m_shooter = GetNode()->GetInChildren<Shooter>();
    }
    SetNewWeapon(DEFAULT_ITEMID);
    if (m_laserOwner) m_weaponData.CreateLaser(GetNode(), m_laserOwner->GetNode());
}

void Cannon::SetNewWeapon(const std::string& itemId) {
    const CSVReader& items = item_use::Instance();
    m_loaded = true;
    m_itemData.LoadDataById(itemId);
    m_atkAngle = items.getFloatById(m_itemData.Item_ID, "atk_angle");
    m_atkDis = items.getFloatById(m_itemData.Item_ID, "item_range");
    // The wedge is set before this test, so a turret without a gun can still scan.
    if (!m_shooter) return;
    m_weaponData.LoadDataById(items.getById(m_itemData.Item_ID, "shot_wpn"));
    // Arming reads the fire rate and flash name at once, so the weapon's row must be loaded by
    // now.
    m_shooter->SetWeaponData(*this);
}

int Cannon::getValueByName(std::string_view column) const {
    return item_use::Instance().getIntById(m_itemData.Item_ID, column);
}

void Cannon::ChangeCannonState(GameDefine::CannonState state) {
    if (state == GameDefine::CannonState::S_Scan) Scan();
    if (state == GameDefine::CannonState::S_Aim) Aim();
    if (state == GameDefine::CannonState::S_Fire) Fire();
}

Node* Cannon::GetScanTarget() const {
    EnemyBornManager* spawner = EnemyBornManager::Instance();
    if (!spawner) return nullptr;
    const std::vector<Node*>& enemies = spawner->GetActiveEnemys();
    // Distance counts height here, unlike the wedge test. On a tie the first in the list wins, and
    // an empty list yields null.
    const auto nearest = std::ranges::min_element(enemies, {}, [from = GetNode()->Position()](const Node* enemy) {
        return engine::Distance(from, enemy->Position());
    });
    return nearest == enemies.end() ? nullptr : *nearest;
}

/// Only the nearest enemy is considered.
void Cannon::Scan() {
    Node* nearest = GetScanTarget();
    const bool inside =
        nearest && CheckTargetInTriangleArea(*m_Turrettransform, nearest->Position(), m_atkAngle, m_atkDis);
    m_scanTarget = inside ? nearest : nullptr;
    if (!inside) Sweep();
}

/// One step of the search between the limits, which also brings it back after following a zombie round to its side.
void Cannon::Sweep() {
    constexpr float kDegreesPerScan = 1;
    // The yaw is taken from where the barrel points now, not from a stored angle, so the sweep can
    // go on from wherever Aim left it.
    const Vec3 barrel = m_Turrettransform->LocalRotation() * -engine::kUp;
    const float yaw = engine::DeltaAngle(0, engine::EulerAngles(engine::LookRotation(barrel)).y);
    // Only the direction changes at a limit; the yaw is not clamped. With limits of -20 and 20, a
    // turret left at 50 after aiming steps to 49, then 48, until it is back inside, and from -20
    // it turns round to -19.
    if (yaw <= m_ScanLimitLF.x) m_ScanDir = 1;
    if (yaw >= m_ScanLimitLF.y) m_ScanDir = -1;
    m_Turrettransform->SetLocalEulerAngles({-90, yaw + kDegreesPerScan * m_ScanDir, 0});
}

void Cannon::Aim() {
    if (!m_scanTarget) return;
    // An enemy's own position is the ground between his feet (docs/decisions.md).
    const std::vector<BodyPoint*> trunk = m_scanTarget->GetAllInChildren<BodyPoint>();
    // Aims at the last body point found, or at the enemy's own node if it has none.
    m_Turrettransform->LookAt((trunk.empty() ? m_scanTarget.Get() : trunk.back()->GetNode())->Position());
    // LookAt turns the forward axis to the target, and this quarter turn brings the down axis, the
    // barrel, to where forward was.
    m_Turrettransform->Rotate(engine::Euler(-90, 0, 0));
}

void Cannon::Fire() {
    if (!m_scanTarget || !m_shooter) return;
    m_shooter->Fire();
    m_shooter->ShowEffect(0);
}

bool Cannon::CheckTargetInTriangleArea(const Node& turret, const Vec3& point, float angle, float reach) {
    const auto flat = [](const Vec3& position) { return engine::Vec2{position.x, position.z}; };
    const auto edge = [&](float yaw) {
        // Height is dropped after scaling, so a tilted barrel covers less ground: pitched 60
        // degrees down, it reaches half of `reach`. An angle of 60 puts the outer edges at -30 and
        // 30 degrees.
        return flat(turret.Position() - engine::AngleAxis(yaw, engine::kUp) * turret.Up() * reach);
    };
    const engine::Vec2 apex = flat(turret.Position());
    const engine::Vec2 target = flat(point);
    const engine::Vec2 left = edge(-angle / 2);
    const engine::Vec2 centre = edge(0);
    const engine::Vec2 right = edge(angle / 2);

    // The enemy just aimed at lies on the line between the two triangles, which a third, narrow one covers
    // (docs/decisions.md).
    constexpr float kSeamDegrees = 0.5f;
    return GameCommomHandle::CheckPointInTriangle(target, apex, centre, right) ||
           GameCommomHandle::CheckPointInTriangle(target, apex, left, centre) ||
           GameCommomHandle::CheckPointInTriangle(target, apex, edge(-kSeamDegrees), edge(kSeamDegrees));
}

}  // namespace game
