#pragma once

#include "model/CodeLine.h"

#include <array>

namespace glyphor::test {

// The three forms, for tests that try each, and their names in failure messages and row names.
inline constexpr std::array<OutputFormat, 3> formats{OutputFormat::WithCode, OutputFormat::Decimal,
                                                     OutputFormat::Hex};

inline const char* nameOf(OutputFormat format) {
    switch (format) {
    case OutputFormat::WithCode:
        return "with code";
    case OutputFormat::Decimal:
        return "decimal";
    case OutputFormat::Hex:
        return "hex";
    }
    return "?";
}

} // namespace glyphor::test
