#include "app/process_stats.h"

#include <sys/resource.h>

namespace hexfront {

std::int64_t PeakResidentKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    // Linux reports ru_maxrss in KiB.
    return static_cast<std::int64_t>(usage.ru_maxrss);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace hexfront
