/*
 * Shows what a level-up changed, with the values of the old level beside those of the new. The old
 * level comes from the pop-up manager's m_exeLv, the new one from the player's data. ShowValues
 * fills one column for each, and MarkGains then colours the new column by comparing the written
 * texts, so it has to run last of the three. The effect is made on creation but played only once
 * the texts are in place.
 */
#include "game/menu/popups/PlayLvUp.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Strings.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"

namespace game {

using engine::ToText;

namespace {

// Each entry has to match a row that ShowValues writes, since MarkGains builds the same paths from
// it.
constexpr const char* kRows[] = {"hp", "defense", "move", "itemUp/energy"};
const engine::Color kGain = engine::Color::FromBytes(0x6B, 0xD1, 0x6B);
const engine::Color kSame = engine::Color::FromBytes(0xEE, 0xF2, 0xF5);

}  // namespace

void PlayLvUp::Describe(engine::ComponentType<PlayLvUp>& type) {
    type.Field("m_effect", &PlayLvUp::m_effect);
    type.Operation("RemoveSelf", &PlayLvUp::RemoveSelf);
}

void PlayLvUp::OnCreate() {
    m_lvupEffect = engine::Instantiate(m_effect, GetNode());
    m_lvupEffect->SetAsFirstSibling();  // Behind the board, which is there to be read.
    m_lvupEffect->SetLocalPosition({17, -323, 0});
}

void PlayLvUp::OnFirstFrame() {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_levelup_hero);

    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    const int after = profile.P_playerData.m_level;
    // Reads the old level and stores the new one in its place, so that a later pop-up counts from
    // there: with m_exeLv at 3 and the player at 5, it shows 3 and 5 and leaves 5.
    const int before = std::exchange(PopUiManager::GetInstance().m_exeLv, after);
    Widgets::Write(GetNode(), "lvUpBg/lvUpMatel/bmBeforeLvup", ToText(before));
    Widgets::Write(GetNode(), "lvUpBg/lvUpMatel/bmAfterLvup", ToText(after));
    ShowValues(before, "beforfText");
    ShowValues(after, "afterText");
    MarkGains();
    m_lvupEffect->Require<engine::ParticleEmitter>()->Play();
}

void PlayLvUp::ShowValues(int level, std::string_view column) const {
    const auto write = [&](std::string_view row, std::string value) {
        Widgets::Write(GetNode(), fmt::format("lvUpBg/lvUpInfoBg/{}{}", row, column), std::move(value));
    };
    const HeroData& hero = PlayerDataManager::GetInstance().GetHeroDataByLevel(level);
    const auto baseEnergy = static_cast<float>(EnergyMgr::Instance().m_myData->m_recoverLimitBase);
    write("hp", ToText(hero.hero_total_HP));
    // Cut to a whole number, so a rise from 10.2 to 10.8 reads 10 in both columns and is not
    // coloured as a gain.
    write("defense", ToText(static_cast<int>(hero.hero_total_def)));
    write("move", ToText(hero.hero_total_speed));
    write("itemUp/energy", ToText(baseEnergy + hero.hero_Energy_max));
}

// A value that the new level leaves as it was is no gain, and is not drawn in the gain's colour.
void PlayLvUp::MarkGains() const {
    for (const char* row : kRows) {
        const auto* before = GetNode()->Require<engine::Text>(fmt::format("lvUpBg/lvUpInfoBg/{}beforfText", row));
        auto* after = GetNode()->Require<engine::Text>(fmt::format("lvUpBg/lvUpInfoBg/{}afterText", row));
        after->SetColor(after->GetText() == before->GetText() ? kSame : kGain);
    }
}

void PlayLvUp::RemoveSelf() {
    GuideCodes::Send(GuideCodes::Start::LevelUpSeen);
    // The component sits below the pop-up's root, so the parent is what has to go.
    PopUiManager::GetInstance().RemovePopUI(GetNode()->Parent());
}

}  // namespace game
