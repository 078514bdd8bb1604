/*
 * Spreads a boss's health over stacked sliders of a quarter each, with a counter and a name. Init
 * starts a fight by filling the sliders; from then on each SetCur turns the health into a
 * percentage and repaints sliders and counter together. The panel around the bar creates it on
 * first request and shows an axe for a limited time.
 */
#include "game/hud/enemies/BossUIMgr.h"

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTopLayer = 3;
constexpr float kLayerPercent = 25;
constexpr float kAxeSeconds = 2;

}  // namespace

const std::map<int, Handle<Slider>>& BossKingBlood::Layers() {
    if (m_dSlider.empty()) {
        // The first child is the background.
        for (const Node* child : GetNode()->Children()) {
            if (Slider* slider = child->Get<Slider>()) m_dSlider[child->SiblingIndex() - 1] = slider;
        }
    }
    return m_dSlider;
}

void BossKingBlood::Init(float max, const std::string& name) {
    SetMax(max);
    SetName(name);
}

void BossKingBlood::SetName(const std::string& name) {
    m_names = name;
    GetNode()->Require<Text>("BossName")->SetText(name);
}

void BossKingBlood::SetCount(float value) {
    count = value;
    GetNode()->Require<Text>("SliderCount")->SetText("X" + ToText(value));
}

void BossKingBlood::SetMax(float max) {
    m_max = max;
    ResetSlider();
}

void BossKingBlood::SetCur(float cur) {
    m_cur = cur;
    SetValue();
}

void BossKingBlood::ResetSlider() {
    for (const auto& [layer, slider] : Layers()) {
        slider->SetRange(0, kLayerPercent);
        slider->SetValue(kLayerPercent);
    }
    SetCount(kTopLayer);
}

void BossKingBlood::SetValue() {
    const float percent = m_max > 0 ? std::clamp(m_cur * 100 / m_max, 0.f, 100.f) : 0;
    for (const auto& [layer, slider] : Layers()) {
        // A layer takes what the percentage leaves above the layers beneath it: at 60, layers 0
        // and 1 are full, layer 2 holds 10 and layer 3 is empty.
        slider->SetValue(std::clamp(percent - kLayerPercent * static_cast<float>(layer), 0.f, kLayerPercent));
    }
    // 60 percent gives ceil(2.4) - 1 = 2, and exactly 75 also gives 2. The max keeps zero health
    // from showing -1.
    SetCount(std::max(0.f, std::ceil(percent / kLayerPercent) - 1));
}

BossKingBlood* BossUIMgr::KingBlood() {
    if (!m_kingBlood) m_kingBlood = GetNode()->Require("BossBlood")->GetOrAdd<BossKingBlood>();
    return m_kingBlood;
}

void BossUIMgr::SetAxeEff() {
    Node& axe = *GetNode()->Require("Axe");
    if (axe.IsActiveSelf()) return;
    axe.SetActive(true);
    Scheduler::After(this, "DestroyAxe", kAxeSeconds, [this] { DestroyAxe(); });
}

void BossUIMgr::DestroyAxe() {
    GetNode()->Require("Axe")->SetActive(false);
}

void BossUIMgr::SetVisible(bool visible) {
    GetNode()->SetActive(visible);
}

}  // namespace game
