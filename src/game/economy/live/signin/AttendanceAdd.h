#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

/// Shows the sign-in window's check mark, lets it rise, and puts it back hidden.
void FloatCheckMark(engine::Node& mark);

/// One slot of the track: a row of `sign_in_total`.
class AttendanceAddAward : public engine::Component {
public:
    static void Describe(engine::ComponentType<AttendanceAddAward>& type);

    void SetAward(int awardID);
    void refreshAwardStatus(bool selected);

private:
    static constexpr float m_normalScale = 0.9f;
    static constexpr float m_pressScale = 1.1f;

    void Select();

    // Too few days yet, claimable, and claimed; then the same while selected.
    engine::SpriteRef m_noGetAward, m_unGetAward, m_getAward;
    engine::SpriteRef m_noGetAwardPress, m_unGetAwardPress, m_getAwardPress;
    int m_awardID = 0;
};

/// The track of awards for the days signed altogether, with the contents and the claim of the selected one.
class AttendanceAdd : public engine::Component {
public:
    static constexpr int kAwardCount = 40;

    static void Describe(engine::ComponentType<AttendanceAdd>& type);

    /// Selects the award.
    void RefreshAwardInfo(int awardID);
    /// Redraws the total, the slots and the claim area.
    void refreshAllAwardStatus();

private:
    void OnFirstFrame() override;

    void CreateAllAward();
    /// Selects the first award that is not claimed, if there is one.
    void RefreshDefaultAward();
    void RefreshAwardScollPos(int awardNo);
    void GetAward();
    /// The half of the window that holds the track.
    const engine::Node& Board() const;

    engine::Handle<engine::Node> m_awardPrefab;
    engine::Handle<engine::Node> m_checkText;

    std::vector<engine::Handle<AttendanceAddAward>> m_slots;
    int m_awardID = 0;  ///< 0: none is selected.
};

}  // namespace game
