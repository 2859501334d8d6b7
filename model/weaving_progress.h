// How far the weaving of a design has come at the loom: the current pick and what the weaver
// measured on the way.
#pragma once

#include <cstdint>
#include <vector>

namespace weftora {

// On pick `pick`, change `change` of its card (from 1; 0 is the selvedge) really lands `at`
// inches from the selvedge the pick starts from.
struct Measurement {
    std::int64_t pick = 0;
    int change = 1;
    double at = 0;
    bool operator==(const Measurement&) const = default;
};

struct WeavingProgress {
    std::int64_t pick = 1;
    // In the order they were taken; the last is the one the guide re-plans from.
    std::vector<Measurement> measurements;
    bool operator==(const WeavingProgress&) const = default;
};

} // namespace weftora
