#pragma once

#include "LineRecord.h"

#include <array>

namespace glyphor {

// The thin sunken frame around the figure: grey at the top and left, white at the bottom and
// right. These lines never change.
inline constexpr LineRecord leftBorder{240, 120, 240, 2760, Grey, CopyPen, 1, SolidStyle};
inline constexpr LineRecord topBorder{240, 120, 2160, 120, Grey, CopyPen, 1, SolidStyle};
inline constexpr LineRecord bottomBorder{240, 2760, 2160, 2760, White, CopyPen, 1, SolidStyle};
inline constexpr LineRecord rightBorder{2160, 120, 2160, 2760, White, CopyPen, 1, SolidStyle};

inline constexpr std::array<LineRecord, 4> borderLines{leftBorder, topBorder, bottomBorder,
                                                       rightBorder};

} // namespace glyphor
