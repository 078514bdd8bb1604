/*
 * Reacts to the hit and health events sent on its enemy's node. A hit takes a number from the
 * pool, places it before the camera, starts its flight and fade, and hands it back after one
 * second; the same hit then triggers the enemy's reaction. Health changes go to the boss bar, for
 * bosses only.
 */
#include "game/hud/enemies/HitHand.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/BehaviorUtil.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/enemies/BossUIMgr.h"
#include "game/hud/enemies/WorldLabels.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDistanceAtFullScale = 40;
constexpr float kNumberSeconds = 1;

/// A hop to one side.
void Toss(Node& number) {
    const float side = Random::Range(0.f, 1.f) > 0.5f ? 1 : -1;
    const Vec3 top{side * Random::Range(0.2f, 0.5f), 0.2f, 0};
    const Vec3 end{side * Random::Range(0.5f, 0.8f), Random::Range(-0.2f, 0.f), 0};
    const Vec3 start = number.Position();
    // The offsets are turned by the number's own rotation, so the hop goes sideways as the player
    // sees it. The rotation must therefore be set before Toss is called.
    Tweens::Path(number, {start + number.Rotation() * top, start + number.Rotation() * end}, kNumberSeconds);
}

}  // namespace

void HitHand::OnCreate() {
    m_model = GetNode()->Require<EnemyModel>();
    ListenOn(GetNode(), EventName::PLAYERHITENEMY, &HitHand::Hit);
    ListenOn(GetNode(), EventName::CHANGEENEMYHP, &HitHand::ChangeHp);
}

void HitHand::Hit(int kind, float damage, Vec3 position) {
    ShowEnemyBlood(kind, damage, position);
    BehaviorUtil::HitHand(*m_model, kind);
}

void HitHand::ShowEnemyBlood(int kind, float damage, Vec3 position) {
    // InitPosition uses the main camera unchecked, so this test has to come first.
    if (!Camera::Main()) return;
    Node* number = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMY_BLOOD);
    if (!number) return;
    InitPosition(*number, kind, damage, position);
    WorldLabels::AddNumber(*number);
    Scheduler::After(number, "Disapear", kNumberSeconds, [number] { Disapear(number); });
}

void HitHand::InitPosition(Node& number, int kind, float damage, Vec3 position) {
    const Vec3 eye = Camera::Main()->GetNode()->Position();
    // Growing with distance offsets the perspective: 20 units away gives a scale of 0.5, 80 units
    // gives 2.
    const float scale = Distance(GetNode()->Position(), eye) / kDistanceAtFullScale;
    number.SetLocalScale({scale, scale, 1});
    // One unit from the hit point towards the camera, to keep the number in front of the body.
    number.SetPosition(position + Normalized(eye - position));
    number.SetRotation(LookRotation(position - eye));

    Text& text = *number.Require<Text>("Blood");
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    text.SetText(ToText(static_cast<int>(damage)));
    if (kind == WHITE) text.SetColor({1, 1, 1});
    if (kind == ORANGE) text.SetColor(Color::FromBytes(249, 144, 0));
    if (kind >= RED) text.SetColor({1, 0, 0});
    text.SetOpacity(0);

    // The pool may hand a number out again in the frame in which its last flight ends.
    Tweens::Kill(number);
    Tweens::Kill(*text.GetNode());
    Toss(number);
    // The steps add up to 0.2 + 0.3 + 0.5 = 1 second, the same as kNumberSeconds, after which
    // Disapear returns the number. Change them together.
    Tweens::Sequence(*text.GetNode())
        .Then(Tweens::Fade(text, 1, 0.2f))
        .ThenWait(0.3f)
        .Then(Tweens::Fade(text, 0, 0.5f));
}

void HitHand::Disapear(Node* number) {
    WorldLabels::RemoveNumber(*number);
    ResoucesLoading::Instance().Remove(number);
}

void HitHand::ChangeHp(float hp) {
    // Every boss's, the abomination's too (docs/decisions.md). Units are also given their health while they wait in
    // the cache, or for a later wave.
    auto* hud = BattleUIManager::Instance();
    if (!hud || !m_model->IsBoss() || !m_model->Loaded()) return;
    // Passed on in points; the bar divides by the maximum it was given through Init or SetMax.
    hud->BossUIMgr()->KingBlood()->SetCur(hp);
}

}  // namespace game
