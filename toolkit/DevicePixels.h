#pragma once

#include <cmath>

namespace glyphor {

// Whether a length or a scale comes to a whole number: a copy of pixels painted earlier matches
// painting afresh only where it lands on whole device pixels.
inline bool isWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace glyphor
