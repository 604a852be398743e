#include "figure/AccessibleSegmentName.h"

#include "model/SegmentIndex.h"

#include <array>

namespace glyphor {

namespace {

// Indexed by segment. "oben" and "unten" are the upper and lower half of the figure, or its top
// and bottom edge for the bars there; "Mitte" is the middle row or the centre column.
constexpr std::array<const char16_t*, segmentCount> places{
    u"unten links waagerecht",  // 0  bottom bar, left half
    u"oben links schräg",       // 1  upper-left diagonal
    u"unten Mitte senkrecht",   // 2  lower centre stroke
    u"oben links waagerecht",   // 3  top bar, left half
    u"unten links senkrecht",   // 4  lower-left side
    u"Mitte links waagerecht",  // 5  middle bar, left half
    u"unten links schräg",      // 6  lower-left diagonal
    u"oben links senkrecht",    // 7  upper-left side
    u"unten rechts senkrecht",  // 8  lower-right side
    u"oben rechts schräg",      // 9  upper-right diagonal
    u"Mitte rechts waagerecht", // 10 middle bar, right half
    u"oben rechts senkrecht",   // 11 upper-right side
    u"unten rechts waagerecht", // 12 bottom bar, right half
    u"oben Mitte senkrecht",    // 13 upper centre stroke
    u"unten rechts schräg",     // 14 lower-right diagonal
    u"oben rechts waagerecht",  // 15 top bar, right half
};

} // namespace

QString accessibleSegmentName(int segment) {
    return QStringLiteral("Segment %1, %2")
        .arg(segment)
        .arg(QString::fromUtf16(places[static_cast<size_t>(segment)]));
}

} // namespace glyphor
