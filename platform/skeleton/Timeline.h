#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nl {

enum class Easing { Linear, In, Out, InOut, Step };

/// How far a value has come after the share `t` of the time between two keys.
constexpr double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    case Easing::InOut: return t * t * (3 - 2 * t);
    case Easing::Step: return 0;
    case Easing::Linear: break;
    }
    return t;
}

template <class Value>
constexpr Value mix(const Value& from, const Value& to, double share) {
    return from + (to - from) * share;
}

/// One value of one bone or slot over time.
template <class Value>
struct Timeline {
    struct Key {
        double time = 0;
        Value value{};
        /// Towards the next key.
        Easing easing = Easing::Linear;
    };

    /// The index of the bone or slot.
    std::size_t target = 0;
    /// In time order, and never empty.
    std::vector<Key> keys;

    /// The last key at or before `time`, or else the first.
    const Key& keyAt(double time) const {
        return *std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time));
    }

    Value valueAt(double time) const {
        const Key& key = keyAt(time);
        if (time <= key.time || &key == &keys.back()) {
            return key.value;
        }
        const Key& next = *std::next(&key);
        return mix(key.value, next.value, ease(key.easing, (time - key.time) / (next.time - key.time)));
    }
};

} // namespace nl
