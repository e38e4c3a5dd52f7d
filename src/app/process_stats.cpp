#include "app/process_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace hexfront {

std::int64_t PeakResidentKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    // Linux reports ru_maxrss in KiB.
    return static_cast<std::int64_t>(usage.ru_maxrss);
}

std::int64_t ResidentKiB() {
    // The second figure of statm is the resident set in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * (static_cast<std::int64_t>(sysconf(_SC_PAGESIZE)) / 1024);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace hexfront
