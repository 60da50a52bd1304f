#pragma once
// Timing for the render benchmarks: the thread's processor time (on a
// shared machine, time spent waiting for a processor is not the
// renderer's), medians, and the floor of a frame, a copy of its pixels
// timed warm.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace frametiming {

inline double cpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The best of three copies of the frame: the copy as it runs warm, not
// after a frame has spoilt the caches.
inline double copyFloorMs(const std::vector<uint32_t>& frame, std::vector<uint32_t>& copy) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
        double t0 = cpuMs();
        std::memcpy(copy.data(), frame.data(), frame.size() * 4);
        asm volatile("" : : "r"(copy.data()) : "memory");
        best = std::min(best, cpuMs() - t0);
    }
    return best;
}

}  // namespace frametiming
