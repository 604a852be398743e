#pragma once

namespace glyphor {

// A segment index names one of the sixteen segments, 0 to 15; this value names none.
inline constexpr int noSegment = 100;

inline constexpr int segmentCount = 16;

} // namespace glyphor
