#pragma once

#include <chrono>
#include <thread>

namespace nl {

/// Waits, in real time, for something that another thread or process will bring about. False when it never came.
template <class Condition>
bool eventually(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace nl
