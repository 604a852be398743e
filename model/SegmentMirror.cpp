#include "model/SegmentMirror.h"

#include "model/BorderLines.h"
#include "model/SegmentGeometry.h"

#include <algorithm>
#include <array>

namespace glyphor {

namespace {

using MirrorTable = std::array<int, segmentCount>;

// Twice the middle of the frame: the image of x is twiceMiddleX - x, exact in whole twips.
constexpr int twiceMiddleX = leftBorder.x1 + rightBorder.x1;
constexpr int twiceMiddleY = topBorder.y1 + bottomBorder.y1;

// The same line, drawn from either end.
constexpr bool sameLine(const SegmentEnds& a, const SegmentEnds& b) {
    return (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) ||
           (a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1);
}

template <typename Mirror> constexpr MirrorTable mirrorTable(Mirror mirror) {
    MirrorTable table{};
    for (int segment = 0; segment < segmentCount; ++segment) {
        const SegmentEnds image = mirror(segmentEnds[segment]);
        table[segment] = noSegment;
        for (int other = 0; other < segmentCount; ++other) {
            if (sameLine(image, segmentEnds[other]))
                table[segment] = other;
        }
    }
    return table;
}

constexpr MirrorTable leftRight = mirrorTable([](const SegmentEnds& e) {
    return SegmentEnds{twiceMiddleX - e.x1, e.y1, twiceMiddleX - e.x2, e.y2};
});

constexpr MirrorTable topBottom = mirrorTable([](const SegmentEnds& e) {
    return SegmentEnds{e.x1, twiceMiddleY - e.y1, e.x2, twiceMiddleY - e.y2};
});

// The figure is symmetric both ways; a segment without an image means its geometry was changed
// on one side only.
static_assert(std::ranges::find(leftRight, noSegment) == leftRight.end());
static_assert(std::ranges::find(topBottom, noSegment) == topBottom.end());

CodeBytes mirrored(CodeBytes lit, const MirrorTable& table) {
    CodeBytes image;
    for (int segment = 0; segment < segmentCount; ++segment) {
        if (isLitIn(lit, segment))
            image = withLit(image, table[segment]);
    }
    return image;
}

} // namespace

int mirroredLeftRight(int segment) {
    return leftRight[segment];
}

int mirroredTopBottom(int segment) {
    return topBottom[segment];
}

CodeBytes mirroredLeftRight(CodeBytes lit) {
    return mirrored(lit, leftRight);
}

CodeBytes mirroredTopBottom(CodeBytes lit) {
    return mirrored(lit, topBottom);
}

CodeBytes inverted(CodeBytes lit) {
    return {~lit.first & 0xFF, ~lit.second & 0xFF};
}

} // namespace glyphor
