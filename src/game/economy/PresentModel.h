#pragma once

#include "engine/scene/Component.h"

namespace game {

struct KindsInfo;

/// The pop-up that offers one goods pack.
class PresentModel : public engine::Component {
public:
    void ShowGift(const KindsInfo& info);
    void CreateSingleModel(const KindsInfo& info);
};

}  // namespace game
