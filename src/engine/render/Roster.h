#pragma once

#include "engine/scene/RunningList.h"

namespace engine {

/// The running components of one class, in the order in which they were switched on.
template <class T>
RunningList<T>& Roster() {
    static RunningList<T> running;
    return running;
}

}  // namespace engine
