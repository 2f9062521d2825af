#pragma once

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <string>

namespace bench {

inline double now_ms(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double thread_ms() {
    return now_ms(CLOCK_THREAD_CPUTIME_ID);
}

inline double wall_ms(const std::function<void()>& work) {
    const double start = now_ms(CLOCK_MONOTONIC);
    work();
    return now_ms(CLOCK_MONOTONIC) - start;
}

/// Since the kernel made this process, to within a clock tick: the loading of libraries counts.
inline double process_age_ms() {
    constexpr int start_time_field = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < start_time_field; ++i) status >> field;
    return now_ms(CLOCK_BOOTTIME) - std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// What the process holds in memory now, in megabytes of 2^20 bytes.
inline double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    double total_pages = 0, resident_pages = 0;
    statm >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
