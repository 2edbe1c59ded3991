#include "tools/bench/Samples.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace nl {

double Stopwatch::now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Samples::quantile(double share) const {
    if (values_.empty()) {
        return NAN;
    }
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    const int rank = toInt(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max(rank, 1) - 1];
}

} // namespace nl
