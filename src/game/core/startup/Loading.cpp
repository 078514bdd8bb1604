#include "game/core/startup/Loading.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalData.h"
#include "game/core/PauseGameManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"

namespace game {
namespace {

constexpr float kBarLength = 760;

/// The table's last row is never drawn.
const std::string& RandomTip() {
    const CSVReader& table = tips::Instance();
    return table.get(engine::Random::Range(0, table.num() - 1), "tips_word");
}

engine::Node& RequireInScene(const char* name) {
    return *engine::Handle<engine::Node>(engine::Scene::Find(name));
}

}  // namespace

void Loading::OnFirstFrame() {
    // A second finger can open a pausing pop-up in the very frame in which the first leaves the scene.
    PauseGameManager::Instance().ReleaseAll();
    m_loadingBar = RequireInScene("Image_full").Require<engine::Image>();
    m_loadingBar->SetFillAmount(0);
    m_loadingPoint = &RequireInScene("Image_point");
    m_pointStart = m_loadingPoint->LocalPosition();
    RequireInScene("TextTip").Require<engine::Text>()->SetText(RandomTip());
    ResoucesLoading::ReleaseSpareEnemies();
    async = engine::Scene::LoadAsync(GlobalData::m_nextScene);
}

void Loading::OnFrame() {
    if (!async) return;
    m_loadingBar->SetFillAmount(async->progress);
    m_loadingPoint->SetLocalPosition(m_pointStart + engine::kRight * (async->progress * kBarLength));
}

}  // namespace game
