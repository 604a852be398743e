#pragma once

#include "model/CodeLine.h"
#include "model/SegmentIndex.h"
#include "proposal/FaceGlyph.h"

#include <array>
#include <cstdint>
#include <vector>

namespace glyphor {

// Chooses the segments that best show a glyph's ink.
//
// The figure's box stands for the glyph from its baseline to the face's capital height, and
// from the left to the right of its ink (a narrow glyph keeps a minimum width, so "I" and "."
// stay in the middle). Ink above the capital height is folded down about it and ink below the
// baseline folded up about it, as paper is folded: the dots of "Ä" land inside the top of the
// figure instead of on its top bar, and the tail of "g" on its lower part.
//
// On a grid over the figure each segment gets its coverage: how much of its line lies in ink,
// with some slack for strokes that run beside it. A set of segments scores the coverage above a
// threshold of each segment it lights, plus the share of the ink that lies near any of them;
// the set with the best score, over every set of the segments with any real coverage, is the
// proposal.
class SegmentChooser {
public:
    SegmentChooser();

    CodeBytes choose(const GlyphInk& glyph) const;

private:
    // The glyph's ink as it falls on the figure's grid, folded in: 0 to 255 a cell, row by row.
    using InkGrid = std::vector<std::uint8_t>;
    InkGrid inkOnFigure(const GlyphInk& glyph) const;
    // How much of each segment's line lies in ink, 0 to 1.
    std::array<double, segmentCount> coverage(const InkGrid& ink) const;

    struct Cell {
        int column;
        int row;
    };
    // Each segment's samples along its line, each the cells across the line it looks at.
    std::array<std::vector<std::vector<Cell>>, segmentCount> samples_;
    // For every cell of the grid, the segments whose line passes near it, one bit each.
    std::vector<quint16> nearSegments_;
};

} // namespace glyphor
