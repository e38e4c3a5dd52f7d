#pragma once
// Figures about the running program for the log: how long it took to show its first frame and
// how much memory it holds and held at most.

#include <chrono>
#include <cstdint>

namespace hexfront {

// Largest resident set of the process so far, in KiB; 0 when the system cannot tell.
std::int64_t PeakResidentKiB();
// The resident set now, in KiB; 0 when the system cannot tell.
std::int64_t ResidentKiB();

double MillisecondsSince(std::chrono::steady_clock::time_point start);

}  // namespace hexfront
