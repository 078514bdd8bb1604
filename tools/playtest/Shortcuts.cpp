#include "playtest/Shortcuts.h"

#include "engine/scene/Scene.h"
#include "game/data/Tables.h"
#include "game/profile/SaveManager.h"
#include "game/core/GlobalData.h"
#include "game/profile/SaveManager.h"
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
    if (save.loadLevelStatusForLevel(level) == game::LevelData::UnfinishLevel) {
        save.saveLevelStatus(level, game::LevelData::CurrentLevel);
    }
}

void EnterMenu(Session& session) {
    session.UntilScene("TitleScene");
    session.Tap("startGame");
    session.UntilScene("MenuScene");
}

void EnterBattle(Session& session, int level) {
    if (engine::Scene::Name().empty()) session.UntilScene("TitleScene");
    GlobalData::SetModeType(game::EN_MODETYPE::E_Adventure);
    GlobalData::SetLevelNum(level);
    const std::string scene = GlobalData::m_nextScene;
    engine::Scene::Load("loading");
    session.UntilScene("loading");
    session.UntilScene(scene);
}

}  // namespace playtest
