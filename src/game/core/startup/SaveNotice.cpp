/*
 * Asks the settings store on every frame how saving goes and turns the answer into a banner. Write
 * trouble comes first, then the news that it has ended, and only when there is neither does
 * ShowDamage tell of a save found damaged at start. Show and ShowDamage note the scene in m_scene,
 * so that the same scene is not told again, and set m_secondsLeft, which OnFrame runs down to hide
 * the banner.
 */
#include "game/core/startup/SaveNotice.h"

#include <filesystem>

#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/images/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kTroubleSeconds = 8;
constexpr float kMendedSeconds = 3;
const engine::Color kDanger = engine::Color::FromBytes(0xF0, 0x48, 0x3E);
const engine::Color kGain = engine::Color::FromBytes(0x6B, 0xD1, 0x6B);

std::string Explain(const engine::WriteTrouble& trouble) {
    using Kind = engine::WriteTrouble::Kind;
    const std::string reason = SaveNotice::Reason(trouble);
    switch (trouble.kind) {
        case Kind::DiskFull:
            return reason +
                   " Free some space and the game saves again by itself; what you win before then is lost if "
                   "you quit.";
        case Kind::ReadOnly:
            return reason + " Until it can, what you win is lost when you quit.";
        case Kind::Other:
            break;
    }
    return reason + " The game keeps trying; until then, what you win is lost when you quit.";
}

std::string Explain(const engine::SaveDamage& damage) {
    const std::string file = std::filesystem::path(damage.keptAs).filename().string();
    // Only the file name is shown, so "saves/old.dat" becomes "old.dat". With no kept file the
    // whole sentence is left out.
    const std::string kept = file.empty() ? std::string() : " The damaged save is kept as " + file + ".";
    if (damage.startedAfresh && damage.hadGoodCopy) {
        return "The save and its backup could not be read, so the game starts afresh." + kept;
    }
    if (damage.startedAfresh)
        return "The save could not be read and there was no backup, so the game starts afresh." + kept;
    // Reached only when the game did not start afresh, whatever hadGoodCopy says.
    return "The game goes on from the backup made at its last start, without what came after." + kept;
}

}  // namespace

std::string SaveNotice::Reason(const engine::WriteTrouble& trouble) {
    using Kind = engine::WriteTrouble::Kind;
    switch (trouble.kind) {
        case Kind::DiskFull:
            return "The disk is full.";
        case Kind::ReadOnly:
            return "The save folder cannot be written to.";
        case Kind::Other:
            break;
    }
    return "The disk reports an error.";
}

void SaveNotice::OnCreate() {
    GetNode()->KeepAcrossScenes();
    m_banner = GetNode()->Require("banner");
    m_title = m_banner->Require<engine::Text>("title");
    m_text = m_banner->Require<engine::Text>("text");
    // This flag guards ShowDamage, which reads the damage without testing for it, so the store has
    // to go on reporting it until the flag is cleared.
    m_damageUntold = engine::SettingsStore::Get().Damage().has_value();
}

void SaveNotice::OnFrame() {
    const auto trouble = engine::SettingsStore::Get().Trouble();
    if (trouble) {
        // The text is compared on every frame because the kind of trouble can change while it
        // lasts, say from a full disk to a read-only folder. The new wording then appears without
        // restarting the banner's time.
        if (std::string explained = Explain(*trouble); m_text->GetText() != explained)
            m_text->SetText(std::move(explained));
        // Each new screen says it again, as the player may have missed it.
        if (!m_failing || engine::Scene::Name() != m_scene) Show(true, kTroubleSeconds);
    } else if (m_failing) {
        // Show clears m_failing, so this branch runs once for each spell of trouble.
        Show(false, kMendedSeconds);
    } else if (m_damageUntold && engine::Scene::Name() != m_scene) {
        // Show sets m_scene as well, so after trouble has ended the damage waits for another scene
        // instead of replacing the good news at once.
        ShowDamage();
    }
    // Counted after the branches above, so a banner raised in this frame becomes visible in the
    // same frame. The count starts at 0, which hides the banner until something is shown.
    m_secondsLeft -= engine::Time::RealDelta();
    m_banner->SetActive(m_secondsLeft > 0);
}

void SaveNotice::Show(bool failing, float seconds) {
    m_failing = failing;
    m_scene = engine::Scene::Name();
    m_secondsLeft = seconds;
    m_title->SetText(failing ? "PROGRESS IS NOT BEING SAVED" : "PROGRESS IS SAVED AGAIN");
    m_title->SetColor(failing ? kDanger : kGain);
    engine::Image& icon = *m_banner->Require<engine::Image>("icon");
    icon.SetColor(failing ? kDanger : kGain);
    icon.SetSprite(engine::Sprite::Load(failing ? "icon/warning" : "icon/check"));
    // In the failing case OnFrame has already set the explanation before calling this.
    if (!failing) m_text->SetText("Everything you did meanwhile is on the disk now.");
}

// Leaves m_failing alone; setting it would make OnFrame announce on the next frame that progress
// is saved again.
void SaveNotice::ShowDamage() {
    // The title and the loading screen may pass quickly.
    m_damageUntold = engine::Scene::Name() != "MenuScene";
    m_scene = engine::Scene::Name();
    m_secondsLeft = kTroubleSeconds;
    m_title->SetText("THE SAVE WAS DAMAGED");
    m_title->SetColor(kDanger);
    engine::Image& icon = *m_banner->Require<engine::Image>("icon");
    icon.SetColor(kDanger);
    icon.SetSprite(engine::Sprite::Load("icon/warning"));
    m_text->SetText(Explain(*engine::SettingsStore::Get().Damage()));
}

}  // namespace game
