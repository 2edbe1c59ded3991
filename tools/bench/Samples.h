#pragma once

#include <ctime>
#include <vector>

namespace nl {

/// Milliseconds since it was made.
class Stopwatch {
public:
    static Stopwatch wall() { return Stopwatch(CLOCK_MONOTONIC); }
    /// Counts only while this thread runs, so that other programs do not add to it.
    static Stopwatch cpu() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }

    double elapsed() const { return now() - start_; }

private:
    explicit Stopwatch(clockid_t clock) : clock_(clock), start_(now()) {}
    double now() const;

    clockid_t clock_;
    double start_;
};

/// Many measurements of one thing.
class Samples {
public:
    void add(double value) { values_.push_back(value); }

    /// The least value that this share of them do not exceed. Not a number when there are none.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }
    double highest() const { return quantile(1); }

private:
    std::vector<double> values_;
};

} // namespace nl
