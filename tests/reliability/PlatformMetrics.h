#pragma once

#include "tests/reliability/ReferenceLayout.h"

#include <array>

namespace reliability {

// Where the widget style lets a click select each of the three options, measured on stand-alone
// option buttons with the designed captions and sizes: a fact of the toolkit, not of the design.
std::array<ReferenceLayout::OptionMetrics, 3> measureOptionMetrics();

} // namespace reliability
