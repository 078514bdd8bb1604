#pragma once

#include <sys/resource.h>

namespace playtest {

/// The most memory that this process has held so far.
inline int PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace playtest
