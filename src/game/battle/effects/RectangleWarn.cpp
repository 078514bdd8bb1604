/*
 * Keeps what SetPos last gave and hands it to the node's LineRenderer in each late frame, so of
 * several calls before that step only the last one counts.
 */
#include "game/battle/effects/RectangleWarn.h"

#include "engine/render/world/LineRenderer.h"
#include "engine/scene/ComponentType.h"

namespace game {

using namespace engine;

void RectangleWarn::Describe(ComponentType<RectangleWarn>& type) {
    type.Operation("DestroySelf", &RectangleWarn::DestroySelf);
}

void RectangleWarn::OnCreate() {
    m_lineRender = GetNode()->Require<LineRenderer>();
}

void RectangleWarn::SetPos(Vec3 start, Vec3 end, float swidth, float ewidth) {
    m_start = start;
    m_end = end;
    m_swidth = swidth;
    m_ewidth = ewidth;
}

void RectangleWarn::OnLateFrame() {
    // Both points begin at zero, so nothing is set before SetPos; a later zero leaves the former
    // line standing.
    if (Near(m_start, kZero) || Near(m_end, kZero)) return;
    m_lineRender->SetWidths(m_swidth, m_ewidth);
    m_lineRender->SetPointCount(2);
    m_lineRender->SetPoint(0, m_start);
    m_lineRender->SetPoint(1, m_end);
}

void RectangleWarn::DestroySelf() {
    GetNode()->Destroy();
}

}  // namespace game
