/*
 * Runs the shared life of a breakable cover piece: it subscribes to damage at creation, takes its
 * health from the parent's BlindageHP on the first frame, and is hidden by Break until Restore
 * shows it again with full health.
 */
#include "game/enemy/covers/CoverPiece.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/covers/BlindageHP.h"

namespace game {
namespace {

/// The name of the piece that rests on the one named, or null.
const char* PieceAbove(const std::string& name) {
    return name == "break_1" ? "break_2" : name == "break_3" ? "break_4" : name == "break_5" ? "break_6" : nullptr;
}

}  // namespace

void CoverPiece::OnCreate() {
    ListenOn(GetNode(), EventName::DAMAGE, &CoverPiece::Damage);
    m_audio = GetNode()->GetInParents<engine::SoundSource>();
}

void CoverPiece::OnFirstFrame() {
    const engine::Node* cover = GetNode()->Parent();
    // The direct parent must carry the BlindageHP.
    m_currentHp = m_maxHp = cover->Require<BlindageHP>()->MaxHp();
    m_boomEffect = cover->Find("ef_yanti_posui");
}

void CoverPiece::Restore(float hp) {
    GetNode()->SetActive(true);
    m_currentHp = m_maxHp = hp;
}

bool CoverPiece::IsPlayersCover() const {
    return GetNode()->Parent()->Name() == "barrier_shiTou";
}

void CoverPiece::Break() {
    constexpr int kCoverBroken = 13;
    AudioMusicManager::Play3DEffectByID("fight_stone_broken", m_audio);
    engine::EventBus::Send(EventName::GUIDE_START, kCoverBroken);
    if (m_boomEffect) {
        m_boomEffect->SetActive(true);
        if (auto* rubble = m_boomEffect->GetInChildren<engine::ParticleEmitter>()) rubble->Play();
    }
    GetNode()->SetActive(false);

    const char* above = PieceAbove(GetNode()->Name());
    // With break_1 gone, break_2 has nothing to rest on. It is switched off directly, so its own
    // Break doesn't run and no second sound or GUIDE_START goes out; break_2 has no piece above
    // it, which ends the chain.
    if (engine::Node* partner = above ? GetNode()->Parent()->Find(above) : nullptr) partner->SetActive(false);
}

}  // namespace game
