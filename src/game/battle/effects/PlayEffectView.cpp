/*
 * Makes a short-lived effect from its id and places it, either like a node, at a given pose, or
 * facing a target. The Play overloads share Create, which also sets the effect's end.
 */
#include "game/battle/effects/PlayEffectView.h"

#include "engine/scene/Template.h"
#include "game/battle/effects/EnemyEffectSheet.h"

namespace game {

using namespace engine;

Node* PlayEffectView::Create(const std::string& id, float detime, Node* parent) {
    const auto entry = EnemyEffectSheet::EffectSheet().find(id);
    // An unknown id gives null, and the callers then do nothing.
    if (entry == EnemyEffectSheet::EffectSheet().end()) return nullptr;
    Node* effect = Instantiate(entry->second, parent);
    // Not the scheduler's timer, which a scene change drops: an effect hung on a pooled enemy would stay for ever
    // (docs/decisions.md).
    if (effect) effect->DestroyAfter(detime);
    return effect;
}

void PlayEffectView::Play(const std::string& id, float detime, const Node& trans, const Quat& /*rot*/) {
    if (Node* effect = Create(id, detime, nullptr))
        effect->SetLocalPose(trans.Position(), LookRotation(trans.Forward()));
}

void PlayEffectView::Play(const std::string& id, float detime, const Vec3& pos, const Quat& rot, Node* parent) {
    // The pose is relative to the parent, or to the world when there is none.
    if (Node* effect = Create(id, detime, parent)) effect->SetLocalPose(pos, rot);
}

void PlayEffectView::Play(const std::string& id, float detime, const Vec3& position, const Node* target) {
    Node* effect = Create(id, detime, nullptr);
    if (!effect) return;
    // Placed first, because the direction to the target depends on where the effect stands.
    effect->SetPosition(position);
    if (target) effect->LookAt(target->Position());
}

}  // namespace game
