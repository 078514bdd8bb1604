#pragma once

#include "engine/base/DateTime.h"
#include "engine/platform/Platform.h"

namespace game {

/// A stretch of the device's present day, both ends included.
struct DayWindow {
    int fromHour, fromMinute, toHour, toMinute;

    bool Contains(const engine::DateTime& time) const {
        const double minutes = time.SecondsSince(engine::Platform::Now().Date()) / 60;
        return minutes >= fromHour * 60 + fromMinute && minutes <= toHour * 60 + toMinute;
    }
};

}  // namespace game
