/*
 * Fills a gun panel and its stat rows from the tables, setting the shown gun against the one
 * carried in the same family's slot. The pieces do not call one another: the shown gun and the
 * compare mode live in WeaponDataManager, and the panel and the rows read them again on
 * WEAPONUIREFRESH. OnEnable only subscribes, so the texts and bars are filled by the next such
 * event. The compare buttons just set the mode there.
 */
#include "game/menu/weapons/ClassicWeaponPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/data/Tables.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/weapons/GunFacts.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using namespace Widgets;
using engine::Image;

constexpr int kTopLevel = WeaponDataManager::WEAPONMAXLEVEL;
constexpr int kStarCount = 6;
constexpr float kDimmedArrow = 0.3f;
constexpr float kGuideDelay = 1;

WeaponDataManager& Guns() {
    return WeaponDataManager::instance();
}

bool ComparesAtMax() {
    return Guns().m_compareModel == WeaponDataManager::WEAPONCOMPAREMAX;
}

/// The gun carried in the shown family's slot; 0 when there is none, or it is the shown one.
int RivalGun() {
    // A carried id holds the level in its last three digits, and the whole-number division drops
    // them: 1102001 becomes 1102.
    const int carried = PlayerDataManager::GetInstance().P_weaponData[Guns().m_currentWeaponType].m_weaponID / 1000;
    return carried == Guns().getWeaponId() ? 0 : carried;
}

/// A level that `wpn_up` does not list adds nothing.
float ValueAtLevel(int gun, const std::string& column, int level) {
    const CSVReader& levels = wpn_up::Instance();
    // Rows are keyed by gun and level together: gun 1102 at level 2 is row 1102002.
    const int row = gun * 1000 + level;
    const float bonus = levels.Has(row) ? levels.getFloatById(row, column + "_add") : 0;
    return wpnConfig::Instance().getFloatById(gun, column) + bonus;
}

std::string StatText(const GunFacts::Stat& stat, float value) {
    // Percent stats are stored as fractions: 0.125 is shown as 12.5%.
    if (stat.isPercent) return engine::ToFixed(value * 100, 1) + "%";
    const std::string text = engine::ToText(value);
    // Only a text with a decimal point is brought to two decimals; a whole number keeps its plain
    // form.
    return engine::Contains(text, ".") ? engine::ToFixed(value, 2) : text;
}

void ShowDifference(engine::Node* label, engine::Node* arrow, std::string text, bool isGain) {
    // With no rival gun the label and the arrow are both hidden, so the difference the callers
    // worked out against gun 0 is not seen.
    label->SetActive(RivalGun() != 0);
    arrow->SetActive(RivalGun() != 0);
    label->Require<engine::Text>()->SetText(std::move(text));
    arrow->Require<Image>()->SetSprite(engine::Sprite::Load(isGain ? "ui/arrow_up" : "ui/arrow_down"));
}

}  // namespace

engine::Node* WeaponMainUi::Widget(std::string_view name) const {
    engine::Node* widget = GetNode()->FindDescendant(name);
    return widget ? widget : GetNode()->Require(name);
}

void WeaponMainUi::OnCreate() {
    // Both effects start hidden, whatever state the panel was saved in.
    Widget("ef_barMax")->SetActive(false);
    Widget("ef_buttonMax")->SetActive(false);
}

void WeaponMainUi::OnEnable() {
    ListenOn(GetNode(), EventName::MAINMENUBACK, [] { MainFunc::back(); });
    Listen(EventName::WEAPONUIREFRESH, &WeaponMainUi::Refresh);
    GuideCodes::SendOnceShownFor(*GetNode(), kGuideDelay, GuideCodes::Start::WeaponsShown);
}

void WeaponMainUi::addWeaponId(int id) {
    Guns().weaponUnLock(id);
}

void WeaponMainUi::Refresh() {
    const int gun = Guns().getWeaponId();
    const CSVReader& table = wpnConfig::Instance();
    Write(Widget("TextWpName"), "", table.getById(gun, "wpn_name"));
    Write(Widget("TextTypeName"), "", table.getById(gun, "type_name"));
    Write(Widget("TextDes"), "", table.getById(gun, "wpn_introduce"));
    Write(Widget("TextWpLevel"), "", "Lv.1");
    Widget("ImageWpLevelExp")->Require<Image>()->SetFillAmount(1.f / kTopLevel);
    // Star widgets count from 0: a star level of 3 lights ImageStar00 to ImageStar02 and hides the
    // other three.
    for (int star = 0; star < kStarCount; ++star) {
        Widget(fmt::format("ImageStar0{}", star))->SetActive(star < Guns().getWeaponStarLevel(gun));
    }

    // The index is the gun's place in its family, from 0 to WEAPONNUM - 1. At either end the arrow
    // that leads further is only dimmed and stays active.
    const int index = Guns().m_currentUiWeapon;
    Widget("ButtonWpLeft")->Require<Image>()->SetOpacity(index == 0 ? kDimmedArrow : 1);
    Widget("ButtonWpRight")->Require<Image>()->SetOpacity(index == WeaponDataManager::WEAPONNUM - 1 ? kDimmedArrow : 1);
    ShowModel();
    ShowPower();
    ShowOwnership();
}

void WeaponMainUi::ShowModel() const {
    const engine::Handle stand = engine::Scene::Find("gun");
    const engine::Handle model =
        engine::Instantiate("items/" + wpnConfig::Instance().getById(Guns().getWeaponId(), "wpn_model"));
    // The instantiated model serves only as a source for its mesh renderer. The copy must be made
    // before the model is destroyed, and destroying it at once keeps a second gun out of the
    // scene. GetOrAdd lets the stand reuse one renderer from gun to gun.
    stand->GetOrAdd<engine::MeshRenderer>()->CopyFrom(*model->GetInChildren<engine::MeshRenderer>());
    model->DestroyNow();
}

void WeaponMainUi::ShowPower() const {
    // Both guns are taken at the same level, the top one or the first, so the difference does not
    // depend on upgrades.
    const int level = ComparesAtMax() ? kTopLevel : 1;
    const float power = ValueAtLevel(Guns().getWeaponId(), "wpn_combat", level);
    const float gain = power - ValueAtLevel(RivalGun(), "wpn_combat", level);
    Write(Widget("TextPower"), "", engine::ToText(power));
    // The arrow carries the sign and the text the bare amount: 450 against 500 reads 50 with the
    // arrow down. Equal guns get the arrow up.
    ShowDifference(Widget("TextPowerUp"), Widget("ImagePowerUp"), engine::ToText(std::abs(gain)), gain >= 0);
}

void WeaponMainUi::ShowOwnership() const {
    const bool isOwned = !Guns().weaponIsLocked();
    const bool isCarried = PlayerDataManager::GetInstance().IsEquipedWeapon(Guns().getCurrentWeaponWithLevelId());
    Widget("ImageLock")->SetActive(!isOwned);
    // A gun that is already carried offers no equip button, and a locked one offers neither
    // equipping nor levelling up.
    Widget("ButtonEquip")->SetActive(isOwned && !isCarried);
    Widget("ImageEquipWord")->SetActive(isCarried);
    Widget("ButtonLevelUp")->SetActive(isOwned);
    Widget("ImagePriceBoard")->SetActive(isOwned);

    // The price belongs to the gun's present level, hence the id with the level in it. A negative
    // entry is shown as 0.
    const int price = std::max(wpn_up::Instance().getIntById(Guns().getCurrentWeaponWithLevelId(), "wpn_money"), 0);
    auto* label = Widget("TextPrice")->Require<engine::Text>();
    label->SetText(engine::ToText(price));
    label->SetColor(Guns().GoldEnough(price) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
}

void WeaponCompare::OnPointerDown(const engine::PointerEvent&) {
    PlayClick(GetNode());
    // One component serves both buttons and tells them apart by the node's name; a name other than
    // "ButtonMaxComp" means comparing by level.
    const bool atMax = GetNode()->Name() == "ButtonMaxComp";
    Guns().weaponChangeCompareMode(atMax ? WeaponDataManager::WEAPONCOMPAREMAX : WeaponDataManager::WEAPONCOMPARELEVEL);
}

void WeaponDataSingle::Describe(engine::ComponentType<WeaponDataSingle>& type) {
    type.Field("m_dataId", &WeaponDataSingle::m_dataId);
}

void WeaponDataSingle::OnEnable() {
    Listen(EventName::WEAPONUIREFRESH, &WeaponDataSingle::Refresh);
}

void WeaponDataSingle::Refresh() {
    const engine::Node* row = GetNode();
    // The index comes from the component's described field; at() throws when it lies outside the 8
    // stats.
    const GunFacts::Stat& stat = GunFacts::kStats.at(m_dataId);
    const int gun = Guns().getWeaponId();
    const float value = GunFacts::Value(gun, stat, ComparesAtMax());
    // Both bars are measured against the gun's own value with its parts at their top level: 40 out
    // of 80 fills half. When comparing at the maximum, the first bar is therefore full.
    const float most = GunFacts::Value(gun, stat, true);
    Write(row, "Text", StatText(stat, value));
    row->Require<Image>("barPower")->SetFillAmount(value / most);
    // The second bar takes its value from `wpn_up` at level 2, not from the parts; if that row is
    // missing it shows the bare `wpnConfig` value.
    row->Require<Image>("barPowerUp")->SetFillAmount(ValueAtLevel(gun, stat.column, 2) / most);

    const float gain = value - GunFacts::Value(RivalGun(), stat, ComparesAtMax());
    ShowDifference(row->Require("TextSpeedUp"), row->Require("ImageUpOrDown"), StatText(stat, std::abs(gain)),
                   gain >= 0);
}

void WeponLevelUp::Describe(engine::ComponentType<WeponLevelUp>& type) {
    type.Field("m_effect", &WeponLevelUp::m_effect);
}

void WeponLevelUp::OnEnable() {
    // Hides the effect again each time the control is shown; the handle may be empty.
    if (m_effect) m_effect->SetActive(false);
}

}  // namespace game
