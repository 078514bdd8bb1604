#include "game/hud/enemies/KillEffects.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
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
/// Between the badge and what it rests between, in the HUD's units.
constexpr float kGap = 8;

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

void HitHeadEffect::OnFirstFrame() {
    if (Node* hud = GetNode()->Parent()) {
        m_switcher = hud->FindDescendant("wp_change");
        m_reloadCaption = hud->FindDescendant("addBulletEffectImage/caption");
    }
}

// The room between the switcher's top and the reload caption's foot differs with the window's shape: a wide window
// leaves less of it than the badge's ring is tall, a tall one more. So the badge is placed in the middle of that room
// at each kill, and drawn smaller where the room is too small for it.
void HitHeadEffect::Settle() {
    Node& badge = *GetNode();
    if (!m_switcher || !m_reloadCaption) return;
    const std::optional<Box> below = Ui::DrawnBox(*m_switcher);
    const std::optional<Box> above = Ui::ScreenBox(*m_reloadCaption);
    if (!below || !above) return;

    const float unit = Canvas::PixelsPerUnit();
    const float room = above->min.y - below->max.y - 2 * kGap * unit;
    const float height = badge.Require<Rect>()->Height() * unit;
    const float scale = std::clamp(room / height, 0.f, 1.f);
    const float foot = below->max.y + kGap * unit + (room - height * scale) / 2;
    badge.SetLocalScale(Vec3(scale));
    // Moved by what lies between its foot's place on the window and the one it should have.
    Rect& rect = *badge.Require<Rect>();
    const Box now = *Ui::ScreenBox(badge);
    const Vec2 shift{Screen::Size().x / 2.f - now.Center().x, foot - now.min.y};
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift / unit);
}

void HitHeadEffect::showHitDeadEffect(EnemyModel* enemy, int head, int count) {
    if (head == 1) GameStatistics::addHitHeadCount(1, enemy->enemy_type);
    Settle();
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
