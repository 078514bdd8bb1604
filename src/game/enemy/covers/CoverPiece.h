#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
}

namespace game {

class DamageInfo;

/// A breakable child of a node with `BlindageHP`. Each kind of piece has its own damage rule.
class CoverPiece : public engine::Component {
public:
    float MaxHp() const { return m_maxHp; }
    float CurrentHp() const { return m_currentHp; }
    /// Shows the piece again, with that much health.
    void Restore(float hp);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void Damage(const std::shared_ptr<DamageInfo>& damage) = 0;

    /// Only enemy bullets wear down such a cover, and only the player's side wears down any other.
    bool IsPlayersCover() const;
    /// Hides the piece, and the one that rests on it.
    void Break();

    float m_maxHp = 0;
    float m_currentHp = 0;
    engine::Handle<engine::SoundSource> m_audio;
    engine::Handle<engine::Node> m_boomEffect;
};

}  // namespace game
