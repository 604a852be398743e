#pragma once

#include "tests/facts/TestFacts.h"
#include "toolkit/Twips.h"

#include <QPoint>
#include <QSize>

namespace glyphor::test {

// Pointer events carry whole pixels; a position between two pixels goes to the one before it.
inline QPoint toPixels(TwipsPoint p) {
    return {p.x / twipsPerPixel, p.y / twipsPerPixel};
}

inline QSize toPixels(TwipsSize s) {
    return {s.width / twipsPerPixel, s.height / twipsPerPixel};
}

} // namespace glyphor::test
