/*
 * Turns presses on the weapon screen's tabs, arrows and equip control into calls on the shared
 * `WeaponDataManager`. The tabs and arrows keep no selection of their own: they change the manager
 * first and then send events, and whoever hears these reads the manager again. Sending before the
 * change would make the listeners draw the old state.
 */
#include "game/menu/weapons/WeaponControls.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"

namespace game {
namespace {

using engine::EventBus::Send;

// The highest type number. A tab with this id leaves the manager alone and only flashes its
// notice.
constexpr int kClosedFamily = WeaponDataManager::WEAPON_TYPE_NUM - 1;
// Taken off once per frame, so a notice starting at 1 is gone after about 100 frames.
constexpr float kFadePerFrame = 0.01f;
constexpr float kDimmedArrow = 70 / 255.f;
const engine::Vec3 kHighlightOffset{0, 8, 0};

WeaponDataManager& Guns() {
    return WeaponDataManager::instance();
}

}  // namespace

void WeaponchangeType::Describe(engine::ComponentType<WeaponchangeType>& type) {
    type.Field("m_typeId", &WeaponchangeType::m_typeId);
}

void WeaponchangeType::OnCreate() {
    m_imageLight = GetNode()->Parent()->Require("ImageWep11");
    m_noOpenGun = GetNode()->Find("ImageMachineGun");
    Listen(EventName::WEAPONTYPECHANGE, &WeaponchangeType::isOnLight);
    Listen(EventName::PLAYERDATACHANGE, &WeaponchangeType::OnChange);
}

void WeaponchangeType::OnEnable() {
    OnChange();
    isOnLight();
}

bool WeaponchangeType::IsAllTab() const {
    return GetNode()->Name() == "ImageWep0";
}

void WeaponchangeType::OnChange() {
    Widgets::Show(GetNode(), "UpIdentify", Guns().IsWeaponTypeUp(m_typeId));
}

// Two tabs stand for the first family: the one for browsing every gun and the one for that family alone. The
// highlight goes to the one that was pressed, not to whichever of them hears the change last.
void WeaponchangeType::isOnLight() {
    const bool browsesAll = Guns().m_showAllWeapon;
    // Reads as: the browsing tab asks only for the flag, a family tab needs the flag off and its
    // own type current. A tab that does not match leaves the shared highlight where it is.
    if (IsAllTab() ? browsesAll : !browsesAll && Guns().m_currentWeaponType == m_typeId) {
        m_imageLight->SetLocalPosition(GetNode()->LocalPosition() + kHighlightOffset);
    }
}

void WeaponchangeType::OnPointerDown(const engine::PointerEvent&) {
    if (m_typeId == kClosedFamily) {
        // Only restarts the fade; `OnFrame()` does the showing and hiding.
        m_imageAlpha = 1;
    } else {
        Guns().m_showAllWeapon = IsAllTab();
        Guns().weponChangeType(m_typeId);
    }
    Widgets::PlayClick();
    Send(EventName::WEAPONUIREFRESH);
    Send(EventName::WEAPONLEFTRIGHT);
}

void WeaponchangeType::OnFrame() {
    if (!m_noOpenGun) return;
    m_imageAlpha = std::max(m_imageAlpha - kFadePerFrame, 0.f);
    m_noOpenGun->SetActive(m_imageAlpha > 0);
    m_noOpenGun->Require<engine::CanvasGroup>()->SetOpacity(m_imageAlpha);
}

void WeaponChange::OnCreate() {
    GetNode()->Require<engine::Button>()->Clicked().Add(this, [this] { Step(); });
    Listen(EventName::WEAPONLEFTRIGHT, &WeaponChange::CheckLeftOrRight);
}

bool WeaponChange::IsLeft() const {
    return GetNode()->Name() == "ButtonWpLeft";
}

void WeaponChange::CheckLeftOrRight() {
    // For the left arrow the end is index 0, for the right one `WEAPONNUM - 1`.
    const bool isAtEnd = Guns().m_currentUiWeapon == (IsLeft() ? 0 : WeaponDataManager::WEAPONNUM - 1);
    GetNode()->Require<engine::Image>()->SetOpacity(isAtEnd ? kDimmedArrow : 1);
}

void WeaponChange::Step() {
    Guns().weponChange(IsLeft() ? -1 : 1);
    Send(EventName::WEAPONLEFTRIGHT);
    Send(EventName::WEAPONUIREFRESH);
    Widgets::PlayClick();
}

void WeponEquip::OnClick(const engine::PointerEvent&) {
    if (Guns().weponEquip()) Widgets::PlayClick(GetNode());
}

}  // namespace game
