/*
 * Turns a table row into one effect node that is shown and hidden on request. CreateEffect reads
 * the row, makes the node and may start the timer that hides it; ShowEffect notes the wish and
 * leaves the switching to ShowEffectByDelay. Hiding takes the same path with a delay of 0, so it
 * plays the sound as well.
 */
#include "game/battle/effects/CommomEffect.h"

#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"

namespace game {

using namespace engine;

bool EffectInfo::LoadEffectByID(int id) {
    const CSVReader& table = effectConfig::Instance();
    m_ID = id;
    m_effectID = table.getIntById(id, "ResourceID");
    m_effectpath = table.getById(id, "path");
    m_effectName = table.getById(id, "name");
    m_delayTime = static_cast<float>(table.getIntById(id, "delay"));
    // A flag column counts as true for exactly 1; any other number is false.
    m_IsRelyOn = table.getIntById(id, "relyon") == 1;
    m_PosType = table.getIntById(id, "positionType");
    m_position = table.GetVect3ById(id, "position");
    m_rotateType = table.getIntById(id, "directionType");
    m_rotation = table.GetVect3ById(id, "direction");
    m_playTime = static_cast<float>(table.getIntById(id, "time"));
    m_IsLoop = table.getIntById(id, "loop") == 1;
    m_effectVoice = table.getById(id, "effectVoice");
    return true;
}

void CommomEffect::CreateEffect(const Node& parent, int id) {
    m_effectinfo = EffectInfo(id);
    if (!m_effect) m_effect = Instantiate(m_effectinfo.m_effectpath);
    if (!m_effect) return;

    m_effect->SetLocalPose(parent.Position(), parent.Rotation());
    m_effect->SetActive(false);
    // The time runs from here, not from the showing: with a time of 3 and ShowEffect(true, 1)
    // called at once, the effect is seen for about 2 seconds.
    if (m_effectinfo.m_playTime > 0) {
        Scheduler::After(this, "HideEffect", m_effectinfo.m_playTime, [this] { HideEffect(); });
    }
}

void CommomEffect::ShowEffect(bool isShow, float delay) {
    // ShowEffectByDelay reads this flag when the delay ends, so a pending step carries out the
    // newest request, not the one that started it.
    m_IsShow = isShow;
    if (!m_effect) {
        Logger::LogWarning("m_effect is null");
        return;
    }
    Scheduler::After(this, "ShowEffectByDelay", delay, [this] { ShowEffectByDelay(); });
}

void CommomEffect::ShowEffectByDelay() {
    // "-1" is no sound. Handed to the sound service, an id that it lacks leaves the shared source with the clip it
    // last played, and that would sound again at every show and hide.
    if (m_effectinfo.m_effectVoice != "-1") AudioMusicManager::PlayEffectByID(m_effectinfo.m_effectVoice);
    if (m_effect) m_effect->SetActive(m_IsShow);
}

}  // namespace game
