/*
 * Brings the game to a starting point by writing to the save or by loading scenes. EnterMenu and
 * EnterBattle step the session until the scenes arrive; the other functions leave the stepping to
 * the caller.
 */
#include "playtest/Shortcuts.h"

#include "engine/scene/Scene.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Session.h"

namespace playtest {

using game::GlobalData;

void FinishTutorial() {
    game::SaveManager::Instance().saveGuide(1, game::guide::Instance().num());
}

void ClearLevelsBefore(int level) {
    game::SaveManager& save = game::SaveManager::Instance();
    for (int earlier = 1; earlier < level; ++earlier) {
        save.saveLevelStatus(earlier, game::LevelData::FinishLevel);
        save.saveLevelStar(earlier, 3);
    }
    // For level 3, levels 1 and 2 are now finished; level 3 becomes current only if unfinished, so
    // a finished one is not set back.
    if (save.loadLevelStatusForLevel(level) == game::LevelData::UnfinishLevel) {
        save.saveLevelStatus(level, game::LevelData::CurrentLevel);
    }
}

void EnterMenu(Session& session) {
    session.UntilScene("TitleScene");
    session.Tap("startGame");
    session.UntilScene("MenuScene");
}

std::string StartLoadingBattle(int level) {
    GlobalData::SetModeType(game::EN_MODETYPE::E_Adventure);
    GlobalData::SetLevelNum(level);
    engine::Scene::Load("loading");
    return GlobalData::m_nextScene;
}

void EnterBattle(Session& session, int level) {
    if (engine::Scene::Name().empty()) session.UntilScene("TitleScene");
    const std::string scene = StartLoadingBattle(level);
    // Seen first, so that a battle scene of the same name still showing is not taken for the new
    // one.
    session.UntilScene("loading");
    session.UntilScene(scene);
}

}  // namespace playtest
