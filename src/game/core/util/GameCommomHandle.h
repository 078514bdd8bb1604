#pragma once

#include <any>
#include <functional>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

/// Moves or turns one node step by step on the scheduler; a new move takes over from a running one.
///
/// Every `pretime` seconds the node goes the share `time` (at most all) of its remaining way, and `time` shrinks by
/// `pretime` until it is used up. The callbacks run on every step that ends close to the target.
class GameCommomHandle {
public:
    using Callback = std::function<void()>;
    using ArgCallback = std::function<void(std::any)>;

    static GameCommomHandle& GetInstance();

    /// `target` is a local position.
    void LerpPosition(engine::Node* node, engine::Vec3 target, float time, float pretime, Callback callback = {});
    /// Steps at the same real rate whatever the present time scale. The callback needs an argument to be called.
    void LerpPosition(engine::Node* node, engine::Vec3 target, float time, float pretime, ArgCallback callback,
                      std::any arguments);
    void CancelLerpPosition();
    /// `target` is a local rotation.
    void CTLerpRotation(engine::Node* node, engine::Quat target, float time, float pretime, ArgCallback callback = {},
                        std::any arguments = {});

    /// A point on an edge is outside.
    static bool CheckPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
    static float CrossVector2(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
    static void GrayImage(engine::Image* image);

private:
    void Begin(engine::Node* node, float time, float pretime);
    void PositionUpdate();
    void RotationUpdate();
    void Arrive();
    void CountDown(const char* stepName);

    engine::Handle<engine::Node> m_TargetTransform;
    engine::Vec3 m_targetVector3{0};
    engine::Quat m_TargetRotation{1, 0, 0, 0};
    float m_TimeCount = 0;
    float m_PreTime = 0;
    Callback m_CallBack;
    ArgCallback m_ArgCallBack;
    std::any m_Arguments;
};

}  // namespace game
