/*
 * While there is a hand to start from, rebuilds the aiming arc late in each frame and copies it
 * into the line renderer as thirty points.
 */
#include "game/player/items/MyBezier.h"

#include "engine/render/world/LineRenderer.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"

namespace game {

using namespace engine;

namespace {
constexpr int kPoints = 30;
}

void MyBezier::Describe(ComponentType<MyBezier>& type) {
    type.Field("Yellowline", &MyBezier::Yellowline);
}

void MyBezier::OnLateFrame() {
    const Node* hand = EventBus::Ask(EventName::RIGHTHAND);
    if (!hand) return;
    const Vec3 handle{hSliderValue1, hSliderValue0, 0};
    myBezier = Bezier(hand->Position(), handle, handle, EventBus::Ask(EventName::GETSIGHTPOINT));

    Yellowline->SetPointCount(kPoints);
    // Samples run from t = 1/30 to t = 1, so the hand's own end is left out.
    for (int i = 0; i < kPoints; ++i) Yellowline->SetPoint(i, myBezier.GetPointAtTime((i + 1.f) / kPoints));
}

}  // namespace game
