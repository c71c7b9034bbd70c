// The time the export's limit programs give: the median of 21 runs of a
// piece of work in one process, warm after the first.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The median of 21 timings of work, in milliseconds.
inline double median_ms(const std::function<void()>& work) {
    std::vector<double> ms;
    for (int k = 0; k < 21; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 10, ms.end());
    return ms[10];
}
