#include "game/hud/enemies/KillEffects.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/ControlPanel.h"

namespace game {

using namespace engine;

namespace {

constexpr int kStreakBadges = 7;

void Stamp(Image& image) {
    Node& node = *image.GetNode();
    // Or the last kill's fade would take this badge with it.
    Tweens::Kill(node);
    image.SetNativeSize();
    image.SetColor({1, 1, 1, 0.8f});
    node.SetLocalScale(Vec3(3.5f));
    Tweens::Scale(node, 1.f, 0.2f);
    Tweens::Sequence(node).Then(Tweens::Fade(image, 1, 1)).Then(Tweens::Fade(image, 0, 0.5f));
}

}  // namespace

void HitHeadEffect::OnCreate() {
    m_image = GetNode()->Require<Image>("hitHeadImg");
    m_imageBg = GetNode()->Require<Image>("hitHeadBg");
    m_image->SetColor(ControlPanel::kHidden);
    m_imageBg->SetColor(ControlPanel::kHidden);

    const auto load = [this](const std::string& key) {
        m_imgs[key] = IconManager::Instance().GetSpriteByImgName("battleUI/hit" + key);
    };
    for (int streak = 1; streak <= kStreakBadges; ++streak) load(fmt::format("Dead_{}", streak));
    load("Head_1");
    Listen(EventName::ENEMYDEAD_SHOW2, &HitHeadEffect::showHitDeadEffect);
}

void HitHeadEffect::showHitDeadEffect(EnemyModel* enemy, int head, int count) {
    if (head == 1) GameStatistics::addHitHeadCount(1, enemy->enemy_type);
    m_image->SetSprite(m_imgs[head == 1 ? "Head_1" : fmt::format("Dead_{}", std::clamp(count, 1, kStreakBadges))]);
    Stamp(*m_image);
    Stamp(*m_imageBg);
}

void HitDeadEffect::OnCreate() {
    Listen(EventName::ENEMYDEAD_SHOW2, &HitDeadEffect::PlayAudio);
}

void HitDeadEffect::PlayAudio() {
    AudioMusicManager::PlayEffectByID("KillOne", GetNode()->Get<SoundSource>());
}

}  // namespace game
