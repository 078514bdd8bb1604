#pragma once

#include <any>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/services/EventBus.h"
#include "game/core/GameDefine.h"

namespace game {

/// The one way in for every reward, and out for every spent item. The service that owns the kind stores the change.
/// Gold and diamonds announce themselves with `PLAYERDATACHANGE`; items and energy do not.
class AddObjectManager : public engine::Listener {
public:
    static AddObjectManager& Instance();

    /// From here on the meal-time grant is answered, for the rest of the run. Called at start, once the energy is
    /// loaded, since the grant pays into it.
    void Init();

    /// A negative amount spends; the caller checks beforehand that it is covered.
    void AddObjectByObjectInfo(const GameDefine::ObjectInfo& info);
    void AddObjectByObjectInfoList(const std::vector<GameDefine::ObjectInfo>& infoArr);

private:
    AddObjectManager() = default;

    /// Pays the energy of `reward` (an `ObjectInfo`) when the network says that it is meal time.
    void OnCheckTime(bool isNetworkTime, const engine::DateTime& time, const std::any& reward);
};

}  // namespace game
