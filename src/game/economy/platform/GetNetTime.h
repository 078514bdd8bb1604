#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace game {

/// Answers the bus's requests for the network's time while it is enabled, never in the frame of the request. A success
/// is stored in `NetTimeManager` first. The service's address is the platform's (`Platform::Addresses`).
class GetNetTime : public engine::Component {
public:
    /// Answered by `GETNETTIMERESULT`, with false after 8 seconds at the latest. Ignored while one is waiting.
    void GetNewTime(bool show);
    /// Answered by `RETURNENERGYTIME`. It shows no mask, and waits as long as it takes.
    void GetEnergyTime();
    /// Answered by `CAN_GET_ENERGY`.
    void OnRequestNetTime(bool show, const std::any& tag);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Destroying the routine abandons its request, so that a late reply reaches nobody.
    engine::Routine Request(std::function<void(bool)> onReply);
    void closeLoading();
    void Finish(bool isSuccess);

    bool m_isRequesting = false;
    engine::Handle<engine::Node> loading;
};

}  // namespace game
